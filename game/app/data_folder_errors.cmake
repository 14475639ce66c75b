# A data folder the game cannot use ends the start with a clear message and exit status 2: a
# regular file named as the folder, and a folder that cannot be created below such a file.
# Called by CTest with -DGAME=<linkyard binary> -DWORK=<scratch folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/a-file "not a folder")
foreach(dir ${WORK}/a-file ${WORK}/a-file/below)
  execute_process(COMMAND ${GAME} --headless --frames 5 --data-dir ${dir} RESULT_VARIABLE code ERROR_VARIABLE error)
  if(NOT code EQUAL 2)
    message(FATAL_ERROR "--data-dir ${dir} gave exit ${code}: ${error}")
  endif()
  if(NOT error MATCHES "^linkyard: the data folder cannot be used: .*${dir}")
    message(FATAL_ERROR "--data-dir ${dir} said: ${error}")
  endif()
endforeach()
