# Runs COMMAND with ARGUMENTS (a list) and writes its standard output to OUTPUT, leaving no file
# behind when it fails: cmake -DCOMMAND=... -DARGUMENTS=... -DOUTPUT=... -P write_output.cmake
get_filename_component(directory "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${directory}")
execute_process(COMMAND "${COMMAND}" ${ARGUMENTS}
                OUTPUT_FILE "${OUTPUT}.part"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}.part")
  message(FATAL_ERROR "${COMMAND} ${ARGUMENTS} failed: ${status}")
endif()
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
