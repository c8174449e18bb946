# Checks that every include between the folders of src/ runs downward, so that the layers stay
# what their folder names promise: the platform at the bottom, then the shared game state,
# sound, the windows' common parts, the games and the settings window, the chapters, the
# endings, and the start-up flow and the launcher on top. Folders on one floor do not include
# each other. Run: cmake -DSOURCE_DIR=<repo>/src -P layers.cmake
cmake_minimum_required(VERSION 3.25)
set(floors
    platform 0
    state 1
    sound 2
    ui 3
    settings 4 minigames 4 boardgame 4
    scenario 5
    endings 6
    core 7 launcher 7)
# A lost board game hands the program over to the game-over procedure of the flow, which in turn
# unloads the board window: the one call that goes up by design.
set(allowed_upward "boardgame/PlayWorkGame.cpp -> core/GameOver.h")

list(LENGTH floors count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET floors ${i} folder)
    list(GET floors ${j} floor)
    set(floor_of_${folder} ${floor})
endforeach()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
set(faults "")
foreach(source ${sources})
    string(REGEX MATCH "^[^/]+" from ${source})
    if(NOT DEFINED floor_of_${from})
        string(APPEND faults "\n  ${source}: folder '${from}' has no floor in layers.cmake")
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include \"[a-z]+/")
    foreach(line ${includes})
        string(REGEX MATCH "\"([a-z]+)/[^\"]+\"" quoted ${line})
        set(to ${CMAKE_MATCH_1})
        string(REPLACE "\"" "" target ${quoted})
        if(to STREQUAL from OR "${source} -> ${target}" IN_LIST allowed_upward)
            continue()
        endif()
        if(NOT DEFINED floor_of_${to} OR NOT floor_of_${to} LESS floor_of_${from})
            string(APPEND faults "\n  ${source} -> ${target}")
        endif()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "Includes that do not run down to a lower floor:${faults}")
endif()
list(LENGTH sources checked)
message(STATUS "${checked} files, every include runs downward")
