add_subdirectory(${CMDLINE_SOURCE_DIR}/src/cmdline cmdline)
