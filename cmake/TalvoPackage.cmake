# Installation layout and the Debian package (`./run package`).
#   /usr/bin            the programs
#   /usr/lib/talvo      the language chooser library (private, found by RPATH)
#   /usr/share/talvo    shipped files: ResourceDir() finds them as ../share/talvo
#   /usr/share/applications, icons/hicolor, metainfo   desktop integration

include(GNUInstallDirs)

set(TALVO_PROGRAMS talvo-console talvo-migrator tabrix talvo-cli talvo-panelsim
                   talvo-personalise talvo-demo-seed talvo-monitor)
install(TARGETS ${TALVO_PROGRAMS} RUNTIME DESTINATION bin)
install(TARGETS harbo32 LIBRARY DESTINATION lib/talvo NAMELINK_SKIP)

install(DIRECTORY "${TALVO_RESOURCE_DIR}/language" "${TALVO_RESOURCE_DIR}/structure"
        DESTINATION share/talvo)
install(FILES "${TALVO_RESOURCE_DIR}/sounds/Alarm.wav" "${TALVO_RESOURCE_DIR}/sounds/Fault.wav"
        DESTINATION share/talvo/sounds)
install(DIRECTORY "${TALVO_RESOURCE_DIR}/demo/customers" DESTINATION share/talvo/demo)
# Files generated into build/share/talvo/help at build time (the manuals).
install(DIRECTORY "${TALVO_BUILD_RESOURCE_DIR}/help" DESTINATION share/talvo OPTIONAL)

# One launcher and one icon per window program.
set(TALVO_WINDOW_PROGRAMS org.talvo.Console org.talvo.Updater org.talvo.Monitor
                          org.talvo.Tabrix)
foreach(_talvo_app IN LISTS TALVO_WINDOW_PROGRAMS)
  install(FILES "${CMAKE_SOURCE_DIR}/packaging/${_talvo_app}.desktop"
          DESTINATION share/applications)
  install(FILES "${CMAKE_SOURCE_DIR}/packaging/icons/${_talvo_app}.svg"
          DESTINATION share/icons/hicolor/scalable/apps)
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/packaging/org.talvo.Console.metainfo.xml"
        DESTINATION share/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talvo)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Talvo developers <support@talvo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Programming and monitoring suite for addressable fire-alarm control panels")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Installs the configuration console (talvo-console), with its customer\n\
database and the serial link that reads and programs the panel; the tray\n\
monitor (talvo-monitor), which watches up to eight panels and raises their\n\
alarms and faults; the database manager (tabrix); the database updater\n\
(talvo-migrator); the command-line tool (talvo-cli); a simulated panel for\n\
training and tests (talvo-panelsim); and two helpers, talvo-personalise (an\n\
installation's personalisation) and talvo-demo-seed (demonstration customers).")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Stripped programs in talvo; their debug information in talvo-dbgsym
# (a .ddeb beside the .deb, found by build id), as Debian ships them. CPack
# strips while it moves the debug information out; CPACK_STRIP_FILES would
# strip first and leave talvo-dbgsym empty.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_BINARY_DIR}/lib")
# The database driver is a Qt plugin, which dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
include(CPack)
