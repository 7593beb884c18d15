# The application icon. data/${VANTOR_APP_ID}.svg is the source; the PNG sizes are
# rendered from it at build time, laid out as the hicolor theme wants them (the
# install rules take them from there) and compiled into vantor_core as a Qt resource,
# so the window has the same icon in a build tree as when installed.

find_program(RSVG_CONVERT_EXECUTABLE rsvg-convert)
if(NOT RSVG_CONVERT_EXECUTABLE)
    message(FATAL_ERROR "rsvg-convert renders the icon; on Debian it is in librsvg2-bin")
endif()

set(VANTOR_ICON_SVG ${PROJECT_SOURCE_DIR}/data/${VANTOR_APP_ID}.svg)
set(VANTOR_ICON_SIZES 16 22 24 32 48 64 128 256)
set(VANTOR_ICON_THEME_DIR ${PROJECT_BINARY_DIR}/icons/hicolor)

set(_icon_renders "")
set(_icon_qrc_files "")
foreach(size IN LISTS VANTOR_ICON_SIZES)
    set(_dir ${VANTOR_ICON_THEME_DIR}/${size}x${size}/apps)
    set(_png ${_dir}/${VANTOR_APP_ID}.png)
    add_custom_command(OUTPUT ${_png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
        COMMAND ${RSVG_CONVERT_EXECUTABLE} --width=${size} --height=${size} --output=${_png} ${VANTOR_ICON_SVG}
        DEPENDS ${VANTOR_ICON_SVG}
        COMMENT "Rendering the ${size} px icon"
        VERBATIM)
    list(APPEND _icon_renders ${_png})
    string(APPEND _icon_qrc_files
        "        <file alias=\"${size}.png\">hicolor/${size}x${size}/apps/${VANTOR_APP_ID}.png</file>\n")
endforeach()

# Written through configure_file so that an unchanged list leaves the file, and rcc, alone.
set(_icon_qrc ${PROJECT_BINARY_DIR}/icons/vantor_icons.qrc)
file(WRITE ${_icon_qrc}.new
    "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/icons\">\n${_icon_qrc_files}    </qresource>\n</RCC>\n")
configure_file(${_icon_qrc}.new ${_icon_qrc} COPYONLY)

# rcc's --name sets the initialiser's name: Q_INIT_RESOURCE(vantor_icons).
set(_icon_qrc_cpp ${PROJECT_BINARY_DIR}/icons/qrc_vantor_icons.cpp)
add_custom_command(OUTPUT ${_icon_qrc_cpp}
    COMMAND ${VANTOR_QT}::rcc --name vantor_icons --output ${_icon_qrc_cpp} ${_icon_qrc}
    DEPENDS ${_icon_qrc} ${_icon_renders}
    COMMENT "Compiling the icon resource"
    VERBATIM)
set_source_files_properties(${_icon_qrc_cpp} PROPERTIES SKIP_AUTOGEN ON)
target_sources(vantor_core PRIVATE ${_icon_qrc_cpp})
