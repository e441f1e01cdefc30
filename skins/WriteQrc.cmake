# Writes FOLDER/skin.qrc, which makes a resource of every file in FOLDER.
function(write_qrc folder)
    file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*)
    list(TRANSFORM files REPLACE "^.+$" "  <file>\\0</file>\n")
    file(WRITE ${folder}/skin.qrc "<RCC><qresource>\n" ${files} "</qresource></RCC>\n")
endfunction()
