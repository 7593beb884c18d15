# Install rules and CPack settings: a Debian package on Linux, an NSIS installer on
# Windows, a drag-and-drop disk image on macOS. The version is project()'s throughout.

include(GNUInstallDirs)
# `install`, and so cpack, would first build every target, the test suite among them:
# scripts/package.sh builds what the package holds, and the package needs nothing more.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

# Where the project is published. These are placeholders under the reserved .example
# domain until the project has a public home; set them when configuring a release.
set(VANTOR_HOMEPAGE_URL "https://vantor.example/video-compressor"
    CACHE STRING "Home page named by the packages and the AppStream metadata")
set(VANTOR_SCREENSHOT_URL "${VANTOR_HOMEPAGE_URL}/docs/screenshot.png"
    CACHE STRING "Web address of docs/screenshot.png, which software centres download")
set(VANTOR_MAINTAINER "Vantor Video Compressor developers <developers@vantor.example>"
    CACHE STRING "Package maintainer, as \"Name <address>\"")
# FFmpeg is a system package on Linux; the Windows and macOS packages carry their own.
set(VANTOR_FFMPEG_DIR "" CACHE PATH "Folder with ffmpeg and ffprobe to ship beside the executable (Windows, macOS)")

set(VANTOR_SUMMARY "Make a video many times smaller and upload it to your server")
set(VANTOR_DISPLAY_NAME "Vantor Video Compressor")

if(APPLE)
    set_target_properties(vantor_video_compressor PROPERTIES
        MACOSX_BUNDLE TRUE
        OUTPUT_NAME "${VANTOR_DISPLAY_NAME}"
        MACOSX_BUNDLE_BUNDLE_NAME "${VANTOR_DISPLAY_NAME}"
        MACOSX_BUNDLE_GUI_IDENTIFIER ${VANTOR_APP_ID}
        MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
        MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
        MACOSX_BUNDLE_COPYRIGHT "Copyright 2026 Vantor Video Compressor developers")
endif()

install(TARGETS vantor_video_compressor
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .)

if(UNIX AND NOT APPLE)
    # Desktop integration: the menu entry, the icon theme and the software-centre metadata.
    install(FILES ${PROJECT_SOURCE_DIR}/data/${VANTOR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${VANTOR_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    install(DIRECTORY ${VANTOR_ICON_THEME_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    configure_file(${PROJECT_SOURCE_DIR}/data/${VANTOR_APP_ID}.metainfo.xml.in
        ${PROJECT_BINARY_DIR}/${VANTOR_APP_ID}.metainfo.xml @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/${VANTOR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    # The licence as Debian's machine-readable copyright file, from LICENSE's own text.
    file(READ ${PROJECT_SOURCE_DIR}/LICENSE _license)
    string(FIND "${_license}" "Permission is hereby granted" _grant)
    string(SUBSTRING "${_license}" ${_grant} -1 _license)
    string(STRIP "${_license}" _license)
    string(REPLACE "\n\n" "\n.\n" _license "${_license}")
    string(REPLACE "\n" "\n " VANTOR_LICENSE_TEXT " ${_license}")
    set(_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/vantor-video-compressor)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in ${PROJECT_BINARY_DIR}/debian/copyright @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/debian/copyright DESTINATION ${_doc_dir})

    # A native package carries a Debian changelog; its one entry is this version's.
    execute_process(COMMAND date --utc --rfc-email --date=${VANTOR_RELEASE_DATE}
        OUTPUT_VARIABLE VANTOR_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _date_result)
    if(NOT _date_result EQUAL 0)
        message(FATAL_ERROR "date could not read the release date ${VANTOR_RELEASE_DATE}")
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)

    # The changelog and the manual page are installed compressed, without a time stamp
    # in the gzip header so that equal input gives an equal package.
    find_program(GZIP_EXECUTABLE gzip)
    if(NOT GZIP_EXECUTABLE)
        message(FATAL_ERROR "gzip compresses the changelog and the manual page")
    endif()
    set(_gzipped "")
    foreach(_plain ${PROJECT_BINARY_DIR}/debian/changelog ${PROJECT_SOURCE_DIR}/data/vantor-video-compressor.1)
        get_filename_component(_name ${_plain} NAME)
        set(_gz ${PROJECT_BINARY_DIR}/gzipped/${_name}.gz)
        add_custom_command(OUTPUT ${_gz}
            COMMAND ${CMAKE_COMMAND} -E copy ${_plain} ${PROJECT_BINARY_DIR}/gzipped/${_name}
            COMMAND ${GZIP_EXECUTABLE} --best --no-name --force ${PROJECT_BINARY_DIR}/gzipped/${_name}
            DEPENDS ${_plain}
            VERBATIM)
        list(APPEND _gzipped ${_gz})
    endforeach()
    add_custom_target(vantor_gzipped_docs ALL DEPENDS ${_gzipped})
    install(FILES ${PROJECT_BINARY_DIR}/gzipped/changelog.gz DESTINATION ${_doc_dir})
    install(FILES ${PROJECT_BINARY_DIR}/gzipped/vantor-video-compressor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    # Found by bash-completion's loader under the command's own name.
    install(FILES ${PROJECT_SOURCE_DIR}/data/vantor-video-compressor.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME vantor-video-compressor)
endif()

if((WIN32 OR APPLE) AND CMAKE_VERSION VERSION_LESS 3.21)
    message(FATAL_ERROR "The Windows and macOS install rules need CMake 3.21 or newer")
endif()

if(WIN32)
    # DLLs of imported shared targets, such as QtKeychain; windeployqt covers only Qt's own.
    install(FILES $<TARGET_RUNTIME_DLLS:vantor_video_compressor> DESTINATION ${CMAKE_INSTALL_BINDIR})
    # Beside the executable: Windows looks in the program's own folder first when the
    # application starts "ffmpeg" by name.
    if(VANTOR_FFMPEG_DIR)
        foreach(_program ffmpeg.exe ffprobe.exe)
            if(NOT EXISTS ${VANTOR_FFMPEG_DIR}/${_program})
                message(FATAL_ERROR "VANTOR_FFMPEG_DIR has no ${_program}: ${VANTOR_FFMPEG_DIR}")
            endif()
        endforeach()
        install(PROGRAMS ${VANTOR_FFMPEG_DIR}/ffmpeg.exe ${VANTOR_FFMPEG_DIR}/ffprobe.exe
            DESTINATION ${CMAKE_INSTALL_BINDIR})
        # A shared FFmpeg build needs its DLLs beside the programs.
        install(DIRECTORY ${VANTOR_FFMPEG_DIR}/ DESTINATION ${CMAKE_INSTALL_BINDIR} FILES_MATCHING PATTERN "*.dll")
    else()
        install(CODE "message(FATAL_ERROR \"Set VANTOR_FFMPEG_DIR to a folder with ffmpeg.exe and ffprobe.exe\")")
    endif()
    if(MSVC)
        # The Visual C++ runtime DLLs beside the executable; windeployqt would add the
        # redistributable installer instead, which the NSIS installer does not run.
        set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION ${CMAKE_INSTALL_BINDIR})
        include(InstallRequiredSystemLibraries)
        set(_compiler_runtime --no-compiler-runtime)
    else()
        # MinGW: windeployqt copies the compiler's shared runtime libraries.
        set(_compiler_runtime --compiler-runtime)
    endif()
    get_target_property(_qmake ${VANTOR_QT}::qmake IMPORTED_LOCATION)
    get_filename_component(_qt_bin_dir ${_qmake} DIRECTORY)
    find_program(WINDEPLOYQT_EXECUTABLE windeployqt HINTS ${_qt_bin_dir} REQUIRED)
    install(CODE "
        execute_process(
            COMMAND \"${WINDEPLOYQT_EXECUTABLE}\" $<IF:$<CONFIG:Debug>,--debug,--release> ${_compiler_runtime}
                    --no-translations
                    \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:vantor_video_compressor>\"
            COMMAND_ERROR_IS_FATAL ANY)")
endif()

if(APPLE)
    set(_bundle "${VANTOR_DISPLAY_NAME}.app")
    if(VANTOR_FFMPEG_DIR)
        foreach(_program ffmpeg ffprobe)
            if(NOT EXISTS ${VANTOR_FFMPEG_DIR}/${_program})
                message(FATAL_ERROR "VANTOR_FFMPEG_DIR has no ${_program}: ${VANTOR_FFMPEG_DIR}")
            endif()
        endforeach()
        # Self-contained (static) builds: macdeployqt does not gather FFmpeg's libraries.
        install(PROGRAMS ${VANTOR_FFMPEG_DIR}/ffmpeg ${VANTOR_FFMPEG_DIR}/ffprobe DESTINATION "${_bundle}/Contents/MacOS")
    else()
        install(CODE "message(FATAL_ERROR \"Set VANTOR_FFMPEG_DIR to a folder with ffmpeg and ffprobe\")")
    endif()
    get_target_property(_qmake ${VANTOR_QT}::qmake IMPORTED_LOCATION)
    get_filename_component(_qt_bin_dir ${_qmake} DIRECTORY)
    find_program(MACDEPLOYQT_EXECUTABLE macdeployqt HINTS ${_qt_bin_dir} REQUIRED)
    # Runs after the rules above: the bundle, FFmpeg included, is complete by then.
    install(CODE "
        execute_process(
            COMMAND \"${MACDEPLOYQT_EXECUTABLE}\" \"\${CMAKE_INSTALL_PREFIX}/${_bundle}\" -verbose=1
            COMMAND_ERROR_IS_FATAL ANY)")
endif()

# --- CPack ---
set(CPACK_PACKAGE_NAME vantor-video-compressor)
set(CPACK_PACKAGE_VENDOR "Vantor Video Compressor developers")
set(CPACK_PACKAGE_CONTACT "${VANTOR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${VANTOR_SUMMARY}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VANTOR_HOMEPAGE_URL}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${VANTOR_DISPLAY_NAME}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(WIN32)
    set(CPACK_GENERATOR NSIS)
    set(CPACK_PACKAGE_EXECUTABLES vantor-video-compressor "${VANTOR_DISPLAY_NAME}")
    set(CPACK_NSIS_DISPLAY_NAME "${VANTOR_DISPLAY_NAME}")
    set(CPACK_NSIS_PACKAGE_NAME "${VANTOR_DISPLAY_NAME}")
    set(CPACK_NSIS_URL_INFO_ABOUT "${VANTOR_HOMEPAGE_URL}")
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
elseif(APPLE)
    set(CPACK_GENERATOR DragNDrop)
    set(CPACK_DMG_VOLUME_NAME "${VANTOR_DISPLAY_NAME}")
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION video)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # CPack puts the summary on the first line.
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
        "A Qt desktop tool: drop one video on the window, compress it with FFmpeg at
one of four very low-bitrate levels (the result is written beside the input as
an MP4 file), then upload the result to your own server as a multipart form
POST with an optional bearer token kept in the desktop's credential store.")
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # dpkg-shlibdeps adds the linked libraries (Qt 6's or Qt 5's, whichever this tree
    # was built on). FFmpeg is run as a program, and QtKeychain opens libsecret with
    # dlopen, so neither shows up as a link.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "ffmpeg, libsecret-1-0")
    # The token needs a credential store: a Secret Service, or KWallet on KDE desktops.
    # The window's texts carry emoji, which other fonts show as empty boxes.
    # Qt's own translations name the standard buttons in the user's language, and the
    # Chinese and Japanese translations need a font with their characters.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
        "gnome-keyring | libkf5wallet-bin, fonts-noto-color-emoji, qt6-translations-l10n, fonts-noto-cjk")
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()

include(CPack)
