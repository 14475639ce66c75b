# Runs the game headless for 300 frames in a fresh data folder and checks what it leaves behind:
# a clean exit, a PNG of the last frame, and at least one saved file in the data folder.
# Called by CTest with -DGAME=<linkyard binary> -DWORK=<scratch folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(data ${WORK}/data)
set(shot ${WORK}/last-frame.png)
execute_process(COMMAND ${GAME} --headless --frames 300 --seed 7 --data-dir ${data} --screenshot ${shot}
                RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "linkyard exited with ${code}")
endif()
if(NOT EXISTS ${shot})
  message(FATAL_ERROR "no screenshot at ${shot}")
endif()
file(READ ${shot} signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "the screenshot is not a PNG (starts ${signature})")
endif()
file(GLOB_RECURSE saved LIST_DIRECTORIES false ${data}/*)
if(NOT saved)
  message(FATAL_ERROR "nothing was saved in ${data}")
endif()
