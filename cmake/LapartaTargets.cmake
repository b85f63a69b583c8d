# The settings every target of the project shares, and the layer libraries.

# One set of warnings for every target: the program, the tools, the tests,
# the fuzzers and the benchmarks. CI turns warnings into errors
# (LAPARTA_WERROR).
option(LAPARTA_WERROR "Treat warnings as errors" OFF)
add_library(laparta_warnings INTERFACE)
target_compile_options(laparta_warnings INTERFACE
    -Wall -Wextra -Wpedantic
    -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Wcast-align -Wformat=2 -Wimplicit-fallthrough -Wmissing-declarations
    -Wundef -Wunused
    # Designated initialisers leave the fields they do not name at their
    # defaults on purpose (layout rows, test tables).
    -Wno-missing-field-initializers
    $<$<BOOL:${LAPARTA_WERROR}>:-Werror>)
# No API that the Qt in use (Debian's 6.4) already deprecates.
target_compile_definitions(laparta_warnings INTERFACE QT_DISABLE_DEPRECATED_BEFORE=0x060400)

# The program's and the tools' own code also names the encoding of every
# text: a plain char string never becomes a QString, nor a QString bytes, by
# accident. The tests, which compare with many literal strings through
# QTest's macros, keep Qt's implicit ASCII conversions.
add_library(laparta_settings INTERFACE)
target_link_libraries(laparta_settings INTERFACE laparta_warnings)
target_compile_definitions(laparta_settings INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

# A layer of the program is a static library that sees only its own headers
# and those of the layers it links. Its sources include a header by its
# layer's folder ("words/verb_table.h"); each layer's include root holds that
# one folder alone, so an include against the layers' direction fails to
# compile instead of going unnoticed. Before the layer compiles, the build
# also checks its sources and headers (CheckLayerIncludes.cmake) for what the
# include roots cannot stop: an include through "../", and, in the layers
# named in LAPARTA_LAYERS_WITHOUT_WIDGETS, a header of Qt Gui or Qt Widgets.
function(laparta_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    if(name IN_LIST LAPARTA_LAYERS_WITHOUT_WIDGETS)
        set(no_widgets ON)
    else()
        set(no_widgets OFF)
    endif()
    set(root ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${root})
    if(NOT EXISTS ${root}/${name})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${root}/${name} COPY_ON_ERROR SYMBOLIC)
    endif()
    add_library(laparta_${name} STATIC ${arg_SOURCES})
    target_include_directories(laparta_${name} PUBLIC ${root})
    target_link_libraries(laparta_${name} PUBLIC ${arg_LINKS} PRIVATE laparta_settings)

    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.h
         ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    set(stamp ${root}/includes-checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DLAYER=${name} "-DFILES=${files}" -DNO_WIDGETS=${no_widgets}
                -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
        COMMENT "Checking the includes of the ${name} layer"
        VERBATIM)
    add_custom_target(laparta_${name}_includes DEPENDS ${stamp})
    add_dependencies(laparta_${name} laparta_${name}_includes)
endfunction()
