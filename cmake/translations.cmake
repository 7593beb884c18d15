# The translations under translations/: lrelease turns each .ts into a .qm, and the
# .qm files are compiled into vantor_core as the resource :/i18n.

find_package(${VANTOR_QT} REQUIRED COMPONENTS LinguistTools)
set(VANTOR_LANGUAGES de fr es pt_BR ru zh_CN ja)
set(VANTOR_TS_FILES "")
foreach(lang IN LISTS VANTOR_LANGUAGES)
    list(APPEND VANTOR_TS_FILES ${PROJECT_SOURCE_DIR}/translations/vantor_${lang}.ts)
endforeach()
set_source_files_properties(${VANTOR_TS_FILES} PROPERTIES OUTPUT_LOCATION ${PROJECT_BINARY_DIR}/i18n)
qt_add_translation(VANTOR_QM_FILES ${VANTOR_TS_FILES})

set(_qrc_files "")
foreach(lang IN LISTS VANTOR_LANGUAGES)
    string(APPEND _qrc_files "        <file>vantor_${lang}.qm</file>\n")
endforeach()
set(_qrc ${PROJECT_BINARY_DIR}/i18n/vantor_translations.qrc)
file(WRITE ${_qrc}.new
    "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/i18n\">\n${_qrc_files}    </qresource>\n</RCC>\n")
configure_file(${_qrc}.new ${_qrc} COPYONLY)
set(_qrc_cpp ${PROJECT_BINARY_DIR}/i18n/qrc_vantor_translations.cpp)
add_custom_command(OUTPUT ${_qrc_cpp}
    COMMAND ${VANTOR_QT}::rcc --name vantor_translations --output ${_qrc_cpp} ${_qrc}
    DEPENDS ${_qrc} ${VANTOR_QM_FILES}
    COMMENT "Compiling the translations resource"
    VERBATIM)
set_source_files_properties(${_qrc_cpp} PROPERTIES SKIP_AUTOGEN ON)
target_sources(vantor_core PRIVATE ${_qrc_cpp})
