# What a distribution checks: the programs answer --help and --version on standard output
# without a display, and the desktop entry and AppStream metainfo validate.
foreach(program QVN QVN_MAIN)
    foreach(option --help --version)
        set(name package${option}_${program})
        add_test(NAME ${name} COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
                 $<TARGET_FILE:${program}> ${option})
        set_tests_properties(${name} PROPERTIES LABELS package TIMEOUT 60)
    endforeach()
    set_tests_properties(package--help_${program} PROPERTIES PASS_REGULAR_EXPRESSION "^Usage: ")
    set_tests_properties(package--version_${program} PROPERTIES
        PASS_REGULAR_EXPRESSION "^Quorvin ${PROJECT_VERSION}\n")
endforeach()

set(QVN_INSTALL_SOURCES ${PROJECT_SOURCE_DIR}/assets/install)
find_program(QVN_DESKTOP_FILE_VALIDATE desktop-file-validate)
if(QVN_DESKTOP_FILE_VALIDATE)
    add_test(NAME package_desktop_entry COMMAND ${QVN_DESKTOP_FILE_VALIDATE}
             ${QVN_INSTALL_SOURCES}/io.github.tervo.quorvin.desktop)
    set_tests_properties(package_desktop_entry PROPERTIES LABELS package
        FAIL_REGULAR_EXPRESSION ".")
endif()
find_program(QVN_APPSTREAMCLI appstreamcli)
if(QVN_APPSTREAMCLI)
    # Errors, warnings and pedantic remarks all count; infos are what older validators say of
    # newer tags.
    add_test(NAME package_metainfo COMMAND ${QVN_APPSTREAMCLI} validate --pedantic --no-net
             ${QVN_INSTALL_SOURCES}/io.github.tervo.quorvin.metainfo.xml)
    set_tests_properties(package_metainfo PROPERTIES LABELS package
        FAIL_REGULAR_EXPRESSION "(^|\n)[EWP]: ")
endif()
