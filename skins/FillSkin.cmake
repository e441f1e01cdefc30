# Fills the token file, the sheet and the icons from one palette.
#
#   cmake -DPALETTE=palettes/NAME.txt -DSHEET=FILE -DSPINNERS=FOLDER -DOUTPUT=FOLDER -P FillSkin.cmake
#
# writes the files of a skin, and skin.qrc, which lists them, to OUTPUT. SHEET comes from
# JoinSheets.cmake. SPINNERS holds the skin's loading animations, whose names are taken.
cmake_minimum_required(VERSION 3.21)

set(SKINS ${CMAKE_CURRENT_LIST_DIR})
include(${SKINS}/Tokens.cmake)
include(${SKINS}/WriteQrc.cmake)

# Writes TEXT, with its @token@ placeholders filled, as the resource :/PATH.
function(add_resource path text)
    if(EXISTS ${OUTPUT}/${path} OR EXISTS ${SPINNERS}/${path})
        message(FATAL_ERROR "The resource :/${path} is defined twice")
    endif()
    string(REGEX MATCHALL "@[A-Za-z0-9_-]+@" placeholders "${text}")
    list(REMOVE_DUPLICATES placeholders)
    string(REPLACE "@" "" placeholders "${placeholders}")
    foreach(name IN LISTS placeholders)
        if(NOT DEFINED ${name})
            message(FATAL_ERROR ":/${path} names the unknown token \"${name}\"")
        endif()
    endforeach()
    string(CONFIGURE "${text}" text @ONLY)
    file(WRITE ${OUTPUT}/${path} "${text}")
endfunction()

# Writes icons/DRAWING.svg as the resource :/PATH. Further arguments, in any order: a token, whose
# colour becomes the drawing's @ink@; a size, such as 20 or 24x16; a grid, such as grid20, which
# centres a 16 px drawing on a larger canvas instead of enlarging it.
function(add_icon path drawing)
    file(READ ${SKINS}/icons/${drawing}.svg svg)
    set(ink ${neutral-fg-2-normal})
    set(own_size "(<svg[^>]*) width=\"[0-9]+\" height=\"[0-9]+\"")
    foreach(option IN LISTS ARGN)
        if(option MATCHES "^([0-9]+)x([0-9]+)$")
            string(REGEX REPLACE ${own_size} "\\1 width=\"${CMAKE_MATCH_1}\" height=\"${CMAKE_MATCH_2}\"" svg "${svg}")
        elseif(option MATCHES "^[0-9]+$")
            string(REGEX REPLACE ${own_size} "\\1 width=\"${option}\" height=\"${option}\"" svg "${svg}")
        elseif(option MATCHES "^grid([0-9]+)$")
            set(side ${CMAKE_MATCH_1})
            math(EXPR origin "(16 - ${side}) / 2")
            string(REGEX REPLACE "${own_size} viewBox=\"[^\"]*\""
                "\\1 width=\"${side}\" height=\"${side}\" viewBox=\"${origin} ${origin} ${side} ${side}\"" svg "${svg}")
        else()
            token_channels(${option} unused) # SVG has no translucent colours.
            set(ink ${${option}})
        endif()
    endforeach()
    add_resource(${path} "${svg}")
endfunction()

function(add_token_file)
    set(xml "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Skin>\n  <Config>\n    <ColorDefinition>\n")
    foreach(token IN LISTS token_names)
        string(APPEND xml "      <${token}>@${token}@</${token}>\n")
    endforeach()
    add_resource(Config/StyleConfig.xml "${xml}    </ColorDefinition>\n  </Config>\n</Skin>\n")
endfunction()

# Writes a sheet, and an icon for each @icon:DRAWING:OPTION:...@ in it.
function(add_sheet file)
    file(READ ${file} css)
    string(REGEX MATCHALL "@icon:[^@]+@" references "${css}")
    foreach(reference IN LISTS references)
        string(REGEX REPLACE "^@icon:(.+)@$" "\\1" arguments ${reference})
        string(REPLACE ":" "_" path "Style/sheet/${arguments}.svg")
        string(REPLACE ":" ";" arguments ${arguments})
        if(NOT EXISTS ${OUTPUT}/${path})
            add_icon(${path} ${arguments})
        endif()
        string(REPLACE ${reference} ":/${path}" css "${css}")
    endforeach()
    get_filename_component(name ${file} NAME)
    add_resource(Style/CSS/${name} "${css}\n")
endfunction()

function(add_resource_list file)
    file(STRINGS ${file} lines REGEX "^[A-Za-z]")
    foreach(line IN LISTS lines)
        separate_arguments(arguments UNIX_COMMAND "${line}")
        add_icon(${arguments})
    endforeach()
endfunction()

file(REMOVE_RECURSE ${OUTPUT})
add_token_file()
add_sheet(${SHEET})
add_sheet(${SKINS}/sheets/timeaxis/TimeAxisKp.css)

file(GLOB lists ${SKINS}/resources/*.txt)
foreach(list IN LISTS lists)
    add_resource_list(${list})
endforeach()

# Every drawing under its own name, for hosts to put on their buttons.
file(GLOB_RECURSE drawings RELATIVE ${SKINS}/icons ${SKINS}/icons/*.svg)
foreach(drawing IN LISTS drawings)
    string(REGEX REPLACE "\\.svg$" "" name ${drawing})
    add_icon(Style/icons/${drawing} ${name})
endforeach()

write_qrc(${OUTPUT})
