include(FetchContent)
FetchContent_Declare(cmdline SOURCE_DIR ${CMDLINE_SOURCE_DIR} SOURCE_SUBDIR src/cmdline)
FetchContent_MakeAvailable(cmdline)
