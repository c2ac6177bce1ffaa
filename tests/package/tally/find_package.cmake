find_package(cmdline 1.9 CONFIG REQUIRED)
