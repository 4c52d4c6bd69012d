# Installs Lexavo Desktop like any other desktop application (/usr/bin and /usr/share only) and
# describes its Debian package: `cpack -G DEB` in the build folder makes
# lexavo-desktop_<version>_<arch>.deb.
include(GNUInstallDirs)

set(LEXAVO_APP_ID "app.lexavo.Desktop")
set(LEXAVO_HOMEPAGE_URL "https://lexavo.app" CACHE STRING
    "Home page named by the package; its AppStream screenshots are published under <url>/screenshots/")
set(LEXAVO_PACKAGE_MAINTAINER "Lexavo Desktop developers <desktop@lexavo.app>" CACHE STRING
    "Maintainer field of the Debian package")
set(LEXAVO_PROJECT_LICENSE "LicenseRef-proprietary")

# What the program loads at run time that its library links do not reveal to dpkg-shlibdeps: the
# Qt Quick modules its windows import (the file dialog's own fallback needs the folder model),
# the SQLite driver of the session history, and OpenSSL, which Qt opens only for its first HTTPS
# call.
set(LEXAVO_RUNTIME_DEPENDS
  qml6-module-qtquick
  qml6-module-qtquick-controls
  qml6-module-qtquick-templates
  qml6-module-qtquick-layouts
  qml6-module-qtquick-window
  qml6-module-qtqml-workerscript
  qml6-module-qt5compat-graphicaleffects
  qml6-module-qtquick-dialogs
  qml6-module-qt-labs-folderlistmodel
  libqt6sql6-sqlite
  libssl3
)
# The on-device engine's speech model and translation pairs. Recommended rather than required:
# sessions through the Lexavo backend need none of them, and apt installs recommendations by
# default. A new translation pair is one more line here.
set(LEXAVO_ENGINE_DATA_PACKAGES
  pocketsphinx-en-us
  apertium
  apertium-eng-spa
  apertium-eng-cat
  apertium-en-gl
  apertium-eo-en
  apertium-hbs-eng
  # The tools that adapt the speech model to the user's voice.
  sphinxtrain
  sphinxbase-utils
  pocketsphinx
)
# Native Wayland windows; without it Qt runs through XWayland. Qt's own translations, for the
# texts of its dialogs in the interface's language. The bundled IBM Plex has no Chinese or
# Japanese glyphs: Noto Sans CJK draws them (most desktops have it already; without it those
# texts would show as boxes, so apt brings it unless told not to).
set(LEXAVO_RUNTIME_RECOMMENDS qt6-wayland qt6-translations-l10n fonts-noto-cjk
                              ${LEXAVO_ENGINE_DATA_PACKAGES})

set(LEXAVO_ICON_SIZES 16 22 24 32 48 64 128 256 512)

find_program(RSVG_CONVERT rsvg-convert)
find_program(HELP2MAN help2man)
find_program(GZIP gzip)
find_program(DATE_TOOL date)
foreach(tool RSVG_CONVERT HELP2MAN GZIP DATE_TOOL)
  if(NOT ${tool})
    message(FATAL_ERROR "${tool} is missing: install the packages in scripts/debian-packages.txt "
                        "(librsvg2-bin, help2man), then configure again.")
  endif()
endforeach()

set(pkg_resources "${PROJECT_SOURCE_DIR}/resources")
set(pkg_out "${PROJECT_BINARY_DIR}/package")
# GNUInstallDirs names the doc folder after the CMake project; Debian wants the package name.
set(pkg_doc_dir "${CMAKE_INSTALL_DATAROOTDIR}/doc/lexavo-desktop")

# Turns `text` into the indented continuation lines of a Debian control-style field: every line
# gains one leading space and an empty line becomes " .".
function(lexavo_debian_indent out text)
  string(REPLACE "\r" "" text "${text}")
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  string(STRIP "${text}" text)
  string(REPLACE "\n" "\n " text " ${text}")
  # Twice, for runs of empty lines: an empty line would end the paragraph.
  string(REPLACE "\n \n" "\n .\n" text "${text}")
  string(REPLACE "\n \n" "\n .\n" text "${text}")
  set(${out} "${text}\n" PARENT_SCOPE)
endfunction()

# Word-wraps `text` to lines of at most 76 characters, the first prefixed with `first` and the
# rest with `rest`.
function(lexavo_wrap out text first rest)
  # Semicolons would split the word list; they travel as a control character instead.
  string(ASCII 31 unit_separator)
  string(REPLACE ";" "${unit_separator}" text "${text}")
  string(REPLACE " " ";" words "${text}")
  set(result "${first}")
  set(line_length 0)
  foreach(word IN LISTS words)
    string(LENGTH "${word}" word_length)
    math(EXPR next "${line_length} + 1 + ${word_length}")
    if(line_length EQUAL 0)
      string(APPEND result "${word}")
      set(line_length ${word_length})
    elseif(next GREATER 76)
      string(APPEND result "\n${rest}${word}")
      set(line_length ${word_length})
    else()
      string(APPEND result " ${word}")
      set(line_length ${next})
    endif()
  endforeach()
  string(REPLACE "${unit_separator}" ";" result "${result}")
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Release notes, written once, become the AppStream <releases> and the Debian changelog.
file(STRINGS "${pkg_resources}/release-notes.txt" note_lines REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${pkg_resources}/release-notes.txt")
set(LEXAVO_RELEASES_XML "")
set(debian_changelog "")
set(release_open FALSE)
macro(lexavo_close_release)
  if(release_open)
    string(APPEND LEXAVO_RELEASES_XML "        </ul>\n      </description>\n    </release>\n")
    string(APPEND debian_changelog "\n -- ${LEXAVO_PACKAGE_MAINTAINER}  ${release_rfc2822}\n\n")
  endif()
endmacro()
foreach(line IN LISTS note_lines)
  if(line MATCHES "^([0-9]+(\\.[0-9]+)*) ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
    lexavo_close_release()
    set(release_version "${CMAKE_MATCH_1}")
    set(release_date "${CMAKE_MATCH_3}")
    execute_process(COMMAND ${DATE_TOOL} -u -R -d "${release_date} 12:00"
                    OUTPUT_VARIABLE release_rfc2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE date_failed)
    if(date_failed)
      message(FATAL_ERROR "resources/release-notes.txt: '${release_date}' is not a date")
    endif()
    string(APPEND LEXAVO_RELEASES_XML "    <release version=\"${release_version}\" date=\"${release_date}\">\n"
                                      "      <description>\n        <ul>\n")
    string(APPEND debian_changelog "lexavo-desktop (${release_version}) unstable; urgency=medium\n\n")
    set(release_open TRUE)
  elseif(line MATCHES "^- (.+)$" AND release_open)
    set(note "${CMAKE_MATCH_1}")
    lexavo_wrap(wrapped "${note}" "  * " "    ")
    string(APPEND debian_changelog "${wrapped}\n")
    string(REPLACE "&" "&amp;" note "${note}")
    string(REPLACE "<" "&lt;" note "${note}")
    string(REPLACE ">" "&gt;" note "${note}")
    string(APPEND LEXAVO_RELEASES_XML "          <li>${note}</li>\n")
  else()
    message(FATAL_ERROR "resources/release-notes.txt: cannot read line '${line}'")
  endif()
endforeach()
lexavo_close_release()
if(NOT LEXAVO_RELEASES_XML MATCHES "^    <release version=\"${PROJECT_VERSION}\"")
  message(WARNING "resources/release-notes.txt does not start with version ${PROJECT_VERSION}: "
                  "the package would ship without its release notes")
endif()

# The interface languages, English and one per catalogue the program carries.
file(GLOB catalogue_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/translations/lexavo_*.ts")
set(LEXAVO_LANGUAGES_XML "    <lang>en</lang>\n")
foreach(source IN LISTS catalogue_sources)
  string(REGEX REPLACE ".*/lexavo_(.+)\\.ts$" "\\1" code "${source}")
  string(APPEND LEXAVO_LANGUAGES_XML "    <lang>${code}</lang>\n")
endforeach()

set(metainfo "${pkg_out}/${LEXAVO_APP_ID}.metainfo.xml")
configure_file("${pkg_resources}/${LEXAVO_APP_ID}.metainfo.xml.in" "${metainfo}" @ONLY)
file(WRITE "${pkg_out}/changelog" "${debian_changelog}")

# The copyright file also carries the licences of the fonts and icons compiled into the program.
file(READ "${pkg_resources}/copyright.in" copyright)
string(CONFIGURE "${copyright}" copyright @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${pkg_resources}/copyright.in")
foreach(asset "IBM Plex Sans fonts|@ibm/plex|LICENSE.txt|OFL-1.1"
              "Phosphor icons|@phosphor-icons/core|LICENSE|MIT")
  string(REPLACE "|" ";" asset "${asset}")
  list(GET asset 0 title)
  list(GET asset 1 npm_name)
  list(GET asset 2 license_file)
  list(GET asset 3 license_name)
  set(license_path "${LEXAVO_ASSET_DIR}/${npm_name}/${license_file}")
  file(READ "${license_path}" license_text)
  file(READ "${LEXAVO_ASSET_DIR}/${npm_name}/package.json" npm_manifest)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               "${LEXAVO_ASSET_DIR}/${npm_name}/package.json")
  string(JSON npm_version GET "${npm_manifest}" version)
  string(REGEX MATCH "Copyright [^\r\n]+" holder "${license_text}")
  string(REGEX REPLACE "^Copyright (\\(c\\)|©) *" "" holder "${holder}")
  lexavo_debian_indent(license_body "${license_text}")
  string(APPEND copyright "\nFiles: node_modules/${npm_name}/*\n"
                          "Copyright: ${holder}\n"
                          "Comment: ${title} from the npm package ${npm_name} ${npm_version}, "
                          "compiled into /usr/bin/lexavo\n"
                          "License: ${license_name}\n${license_body}")
endforeach()
file(WRITE "${pkg_out}/copyright" "${copyright}")

# Pictures of the icon for every size the hicolor theme looks up, drawn from the one SVG.
set(icon_svg "${pkg_resources}/${LEXAVO_APP_ID}.svg")
set(generated_files)
foreach(size IN LISTS LEXAVO_ICON_SIZES)
  set(png "${pkg_out}/icons/${size}x${size}/${LEXAVO_APP_ID}.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${pkg_out}/icons/${size}x${size}"
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output "${png}" "${icon_svg}"
    DEPENDS "${icon_svg}" VERBATIM)
  list(APPEND generated_files "${png}")
  install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()

# Manual pages from the programs' own --help, so they never drift from the options.
foreach(program lexavo lexavo-server)
  set(page "${pkg_out}/man/${program}.1.gz")
  if(program STREQUAL "lexavo")
    set(what "caption and translate speech live")
  else()
    set(what "Lexavo backend on the loopback interface")
  endif()
  add_custom_command(OUTPUT "${page}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${pkg_out}/man"
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${HELP2MAN} --no-info --section=1 --name=${what}
                        --version-string=${PROJECT_VERSION} --output=${pkg_out}/man/${program}.1
                        $<TARGET_FILE:${program}>
    COMMAND ${GZIP} -9nf "${pkg_out}/man/${program}.1"
    DEPENDS ${program} VERBATIM)
  list(APPEND generated_files "${page}")
  install(FILES "${page}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endforeach()

add_custom_command(OUTPUT "${pkg_out}/changelog.gz"
  COMMAND ${GZIP} -9nkf "${pkg_out}/changelog"
  DEPENDS "${pkg_out}/changelog" VERBATIM)
list(APPEND generated_files "${pkg_out}/changelog.gz")
add_custom_target(lexavo_package_files ALL DEPENDS ${generated_files})

install(TARGETS lexavo lexavo-server RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# Run by the app only, never by a person: no manual page, not on the PATH.
install(TARGETS lexavo-voice-adapt RUNTIME DESTINATION "${CMAKE_INSTALL_LIBEXECDIR}/lexavo")
install(FILES "${pkg_resources}/${LEXAVO_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${metainfo}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${icon_svg}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${pkg_out}/copyright" "${pkg_out}/changelog.gz" DESTINATION "${pkg_doc_dir}")

string(REPLACE ";" ", " depends "${LEXAVO_RUNTIME_DEPENDS}")
string(REPLACE ";" ", " recommends "${LEXAVO_RUNTIME_RECOMMENDS}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexavo-desktop)
set(CPACK_PACKAGE_VENDOR Lexavo)
set(CPACK_PACKAGE_CONTACT "${LEXAVO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "live captions and translation of speech")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LEXAVO_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${recommends}")
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Lexavo Desktop shows what people say as they say it, and its translation
beside it. It listens to the microphone, to the computer's own sound, or
to both, and writes each speaker's words in one pane and their translation
in the other. A dictionary pane, a notepad, light and dark themes and
adjustable text sizes sit beside the captions.
.
The package also holds lexavo-server, the Lexavo backend on the loopback
interface, which recognises and translates speech on this computer.")
include(CPack)
