# Runs `TOOL check FOLDER` and requires exit code 1 and a report equal to the file EXPECTED.
execute_process(COMMAND ${TOOL} check ${FOLDER} RESULT_VARIABLE code OUTPUT_VARIABLE report ERROR_VARIABLE errors)
file(READ ${EXPECTED} expected)
if(NOT code EQUAL 1)
  message(FATAL_ERROR "exit code ${code}, expected 1\n${report}${errors}")
endif()
if(NOT report STREQUAL expected)
  message(FATAL_ERROR "report differs from ${EXPECTED}:\n${report}")
endif()
