# Settings that every target of the project shares.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_AUTOMOC ON)

# With Ninja, moc runs again only for files that it has already seen. Make it see newly globbed ones.
file(GLOB_RECURSE moc_stamps ${PROJECT_BINARY_DIR}/timestamp)
if(moc_stamps)
    file(REMOVE ${moc_stamps})
endif()

# Programs find skins and plugins relative to themselves, so all of them share one folder.
set(YVGUI_RUNTIME_DIR ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${YVGUI_RUNTIME_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

add_compile_definitions(QT_DEPRECATED_WARNINGS QT_NO_FOREACH)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-Wall -Wextra $<$<BOOL:${YVGUI_WERROR}>:-Werror>)

    # A library or plugin that uses a symbol of a library it does not name fails to link, rather
    # than load only where some other library happens to bring that one in.
    # (Clang's sanitizers leave their run time to the executable.)
    if(NOT (YVGUI_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"))
        string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined")
        string(APPEND CMAKE_MODULE_LINKER_FLAGS " -Wl,--no-undefined")
    endif()

    find_program(YVGUI_MOLD mold)
    if(YVGUI_MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
endif()

if(YVGUI_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

find_program(YVGUI_CCACHE ccache)
if(YVGUI_CCACHE AND UNIX AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Lets ccache work with precompiled headers, and across checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${YVGUI_CCACHE})
endif()

# Precompiles Qt's widget headers for TARGET, and any further headers given.
function(yvgui_precompile_qt target)
    target_precompile_headers(${target} PRIVATE
        <QtWidgets/QtWidgets> <algorithm> <array> <functional> <memory> <optional> <vector> ${ARGN})
endfunction()
