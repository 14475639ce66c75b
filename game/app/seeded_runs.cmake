# Two headless runs with the same seed must end on the same picture: the seed reaches every deal.
# (Text that follows the wall clock on that frame would break this; the board shows none.)
# Called by CTest with -DGAME=<linkyard binary> -DWORK=<scratch folder>.
file(REMOVE_RECURSE ${WORK})
foreach(run a b)
  execute_process(COMMAND ${GAME} --headless --frames 300 --seed 1234 --data-dir ${WORK}/${run}
                          --screenshot ${WORK}/${run}.png
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run ${run}: linkyard exited with ${code}")
  endif()
  file(MD5 ${WORK}/${run}.png digest_${run})
endforeach()
if(NOT digest_a STREQUAL digest_b)
  message(FATAL_ERROR "the same seed gave different last frames")
endif()
