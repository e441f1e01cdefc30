# Draws the loading animations of spinners.txt in the colours of one palette.
#
#   cmake -DPALETTE=palettes/NAME.txt -DGENERATOR=PROGRAM -DOUTPUT=FOLDER -P DrawSpinners.cmake
#
# writes them, and FOLDER/skin.qrc, which lists them.
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/../Tokens.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../WriteQrc.cmake)

function(draw_spinner path canvas ring stroke arc_token ring_token opacity)
    token_value(${arc_token} arc_color)
    token_value(${ring_token} ring_color)
    get_filename_component(folder ${OUTPUT}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    execute_process(
        COMMAND ${GENERATOR} ${OUTPUT}/${path} ${canvas} ${ring} ${stroke} ${arc_color} ${ring_color} ${opacity}
        COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(REMOVE_RECURSE ${OUTPUT})
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/spinners.txt lines REGEX "^[A-Za-z]")
foreach(line IN LISTS lines)
    separate_arguments(arguments UNIX_COMMAND "${line}")
    draw_spinner(${arguments})
endforeach()
write_qrc(${OUTPUT})
