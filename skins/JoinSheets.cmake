# Joins the sheets into one template, all but the one that the Kp time axis loads by name.
#
#   cmake -DOUTPUT=FILE -P JoinSheets.cmake
#
# Qt adds a rule's position to its weight, where 256 positions outweigh a type name. In a sheet as
# long as ours, "QDialog QLabel" would lose to a later "QLabel". So the rules are sorted by how many
# type names their selectors have, and otherwise keep their order.
cmake_minimum_required(VERSION 3.21)

set(type_counts 0 1 2 3 4)

function(count_type_names selector result)
    string(REGEX REPLACE "\\[[^]]*\\]" "" selector " ${selector}")
    string(REGEX MATCHALL "[ >][A-Za-z]" names "${selector}")
    list(LENGTH names count)
    if(NOT count IN_LIST type_counts)
        message(FATAL_ERROR "Too many type names in the selector${selector}")
    endif()
    set(${result} ${count} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sheets ${CMAKE_CURRENT_LIST_DIR}/sheets/*.css)
list(FILTER sheets EXCLUDE REGEX /TimeAxisKp.css$)
foreach(sheet IN LISTS sheets)
    file(READ ${sheet} css)
    string(REGEX REPLACE "/\\*[^*]*\\*+([^/*][^*]*\\*+)*/" "" css "${css}")
    string(REGEX REPLACE "[ \n]+" " " css "${css}")
    string(REPLACE ";" "<semicolon>" css "${css}")

    string(REGEX MATCHALL "[^{}]+{[^}]*}" rules "${css}")
    foreach(rule IN LISTS rules)
        string(REGEX MATCH "{.*" declarations "${rule}")
        string(REGEX MATCH "^[^{]+" selectors "${rule}")
        string(REPLACE "," ";" selectors "${selectors}")
        foreach(selector IN LISTS selectors)
            string(STRIP "${selector}" selector)
            count_type_names("${selector}" count)
            list(APPEND selectors_${count} "${selector}")
        endforeach()

        foreach(count IN LISTS type_counts)
            if(DEFINED selectors_${count})
                list(JOIN selectors_${count} ", " selectors)
                string(APPEND rules_${count} "${selectors} ${declarations}\n")
                unset(selectors_${count})
            endif()
        endforeach()
    endforeach()
endforeach()

foreach(count IN LISTS type_counts)
    string(APPEND joined "${rules_${count}}")
endforeach()
string(REPLACE "<semicolon>" ";" joined "${joined}")
file(WRITE ${OUTPUT} "${joined}")
