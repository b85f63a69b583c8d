# Run by the build (cmake -P) over one layer's sources before the layer is
# compiled. The include roots already keep a layer from naming a header of a
# layer it does not link; this catches the two spellings they cannot stop:
# - a path that climbs out of the layer's folder ("../screens/verb_list.h")
#   or starts at the root of the file system;
# - in a layer without widgets (NO_WIDGETS), a header of Qt Gui or Qt Widgets
#   named through Qt's own folder (<QtWidgets/QWidget>).
# Any of them fails the build, naming the file and the line.
#   -DLAYER=name -DFILES=a.cpp;b.h -DNO_WIDGETS=ON|OFF -DSTAMP=file
set(failures "")
foreach(file IN LISTS FILES)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(line MATCHES "include[ \t]*[<\"](/|[^>\"]*\\.\\./)")
            list(APPEND failures "${file}: ${line}: a layer includes by its layer's folder, never by a path that climbs out of it")
        elseif(NO_WIDGETS AND line MATCHES "include[ \t]*[<\"][^>\"]*(QtWidgets|QtGui)[/>\"]")
            list(APPEND failures "${file}: ${line}: the ${LAYER} layer uses no widget and no Qt Gui")
        endif()
    endforeach()
endforeach()
if(failures)
    list(JOIN failures "\n" message)
    message(FATAL_ERROR "${message}")
endif()
file(TOUCH ${STAMP})
