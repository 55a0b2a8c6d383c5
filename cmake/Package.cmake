# The Debian package of the panel build: the program and its translations and font where the
# panel looks for them (its project folder), the default data of a new panel, the systemd unit
# that starts the panel on the board's display, and maintainer scripts that lay the default data
# out only where no operator data exists yet. `cpack -G DEB` in the build folder makes it.

# Paths in the package are absolute paths on the board.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    set(CMAKE_INSTALL_PREFIX "/" CACHE PATH "Install prefix" FORCE)
endif()
string(REGEX REPLACE "^/" "" panel_dir "${TAVRIO_PROJECT_DIR}")
set(TAVRIO_DEFAULT_DATA_DIR "/usr/share/tavrio/default-data")
set(TAVRIO_UNIT "tavrio.service")
# The panel's service user, the board's desktop user's home (the clock record and the fix-up
# marker live there) and the helpers that run with root's rights outside the panel.
set(TAVRIO_USER "tavrio")
set(TAVRIO_BOARD_HOME "/home/rvk")
set(TAVRIO_LIBEXEC_DIR "/usr/lib/tavrio")
set(TAVRIO_SYSUSERS_NAME "tavrio.conf")
set(TAVRIO_TMPFILES_NAME "tavrio.conf")
set(TAVRIO_UPDATE_PATH "tavrio-update.path")
set(TAVRIO_UPDATE_UNITS "tavrio-update.path tavrio-update-resume.service")

# The document helper lies beside the program, where the panel starts it from.
install(TARGETS tavrio tavrio-pdf RUNTIME DESTINATION ${panel_dir})
install(DIRECTORY ${TAVRIO_SEED_DIR}/Language/ DESTINATION ${panel_dir}/Language
        FILES_MATCHING PATTERN "*.qm")
install(DIRECTORY ${TAVRIO_SEED_DIR}/QML/Fonts/ DESTINATION ${panel_dir}/QML/Fonts)
install(DIRECTORY ${TAVRIO_SEED_DIR}/Config DESTINATION usr/share/tavrio/default-data)

set(pkg_out ${CMAKE_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/tavrio.service.in ${pkg_out}/${TAVRIO_UNIT} @ONLY)
install(FILES ${pkg_out}/${TAVRIO_UNIT} DESTINATION lib/systemd/system)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tavrio.default DESTINATION etc/default
        RENAME tavrio)
configure_file(${PROJECT_SOURCE_DIR}/packaging/tavrio.sysusers ${pkg_out}/${TAVRIO_SYSUSERS_NAME}
               @ONLY)
install(FILES ${pkg_out}/${TAVRIO_SYSUSERS_NAME} DESTINATION usr/lib/sysusers.d)
configure_file(${PROJECT_SOURCE_DIR}/packaging/60-tavrio.rules.in ${pkg_out}/60-tavrio.rules @ONLY)
install(FILES ${pkg_out}/60-tavrio.rules DESTINATION lib/udev/rules.d)
foreach(helper board-rights stick-mount)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/${helper}.in ${pkg_out}/${helper} @ONLY)
    install(PROGRAMS ${pkg_out}/${helper} DESTINATION usr/lib/tavrio)
endforeach()

# The software update: the program the panel runs only asks (Bootload); the update program runs
# in units of its own. The public key that bundles must be signed with is the maker's: without
# one the package accepts no update at all.
set(TAVRIO_UPDATE_PUBLIC_KEY "" CACHE FILEPATH
    "Ed25519 public key (PEM) that update bundles must be signed with")
install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/update/tavrio-update DESTINATION usr/lib/tavrio)
configure_file(${PROJECT_SOURCE_DIR}/packaging/Bootload.in ${pkg_out}/Bootload @ONLY)
install(PROGRAMS ${pkg_out}/Bootload DESTINATION ${panel_dir})
foreach(update_unit tavrio-update.service tavrio-update-resume.service)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/${update_unit}.in ${pkg_out}/${update_unit}
                   @ONLY)
    install(FILES ${pkg_out}/${update_unit} DESTINATION lib/systemd/system)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tavrio-update.path DESTINATION lib/systemd/system)
configure_file(${PROJECT_SOURCE_DIR}/packaging/tavrio.tmpfiles.in ${pkg_out}/tmpfiles-tavrio.conf
               @ONLY)
install(FILES ${pkg_out}/tmpfiles-tavrio.conf DESTINATION usr/lib/tmpfiles.d RENAME tavrio.conf)
if(TAVRIO_UPDATE_PUBLIC_KEY)
    install(FILES ${TAVRIO_UPDATE_PUBLIC_KEY} DESTINATION usr/share/tavrio RENAME update-key.pem)
endif()
set(maintainer_scripts)
foreach(script preinst postinst prerm postrm)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/${script}.in ${pkg_out}/${script} @ONLY)
    list(APPEND maintainer_scripts ${pkg_out}/${script})
endforeach()
# The display settings are the board's own once installed: dpkg asks before replacing them.
file(WRITE ${pkg_out}/conffiles "/etc/default/tavrio\n")

if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR MATCHES "^arm")
    set(deb_arch armhf)
else()
    execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE deb_arch
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tavrio developers <tavrio@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "operator panel of the heat-transfer press")
set(CPACK_PACKAGE_DESCRIPTION
    "Full-screen 800 x 480 touch program that drives the press's controller board over a serial\n line; started on the board's display by tavrio.service.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${deb_arch})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libgcc-s1, libqt5core5a (>= 5.12), libqt5gui5 (>= 5.12) | libqt5gui5-gles (>= 5.12), libqt5widgets5 (>= 5.12), libqt5qml5 (>= 5.12), libqt5quick5 (>= 5.12) | libqt5quick5-gles (>= 5.12), libqt5quickcontrols2-5 (>= 5.12), libqt5serialport5 (>= 5.12), libqt5sql5 (>= 5.12), libqt5sql5-sqlite (>= 5.12), libfontconfig1, libpoppler-qt5-1, libmosquitto1, qml-module-qtquick2, qml-module-qtquick-window2, qml-module-qtquick-controls2, qml-module-qtquick-templates2, qml-module-qtgraphicaleffects, systemd, udev, openssl")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${maintainer_scripts} ${pkg_out}/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# The package test: installs the package into a scratch root and checks it. Needs a package
# made first (cpack), so it runs the packaging itself.
enable_testing()
add_test(NAME package_install
         COMMAND sh -c "rm -rf \"$1\" && cpack -G DEB -B \"$1\" >/dev/null && \"$2\" \"$1\"/tavrio_*.deb ${deb_arch}"
                 package_install ${CMAKE_BINARY_DIR}/package-test
                 ${PROJECT_SOURCE_DIR}/tests/package/check_package.sh
         WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(package_install PROPERTIES TIMEOUT 600 LABELS package)
