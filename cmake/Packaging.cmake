# The Debian package (cpack -G DEB, as scripts/package.sh runs it) and the files that only the package's
# layout asks for: the manual, the copyright file, the changelog and the manual pages.

# The user's manual, when the tree has one. OPTIONAL looks for the folder when installing, so a manual
# added after the build was configured is installed without configuring again.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/manual/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/manual OPTIONAL)

# Debian wants the changelog and the manual pages compressed with gzip -9n (no name, no time stamp), so
# the package's bytes do not depend on when it was built.
set(VTX73_PACKAGE_MAINTAINER "Tarvelo S.A. <soporte@tarvelo.example>"
    CACHE STRING "Maintainer field of the Debian package: a name and an address")
set(VTX73_DEB_RELEASE 1)
set(VTX73_DEB_VERSION ${PROJECT_VERSION}-${VTX73_DEB_RELEASE})
set(packaging_dir ${PROJECT_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/res/debian/changelog.in ${packaging_dir}/changelog @ONLY)
find_program(GZIP gzip REQUIRED)
function(vtx_gzip source target)
    execute_process(COMMAND ${GZIP} -9nc INPUT_FILE ${source} OUTPUT_FILE ${target} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "gzip ${source} failed")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()
vtx_gzip(${packaging_dir}/changelog ${packaging_dir}/changelog.Debian.gz)
install(FILES ${PROJECT_SOURCE_DIR}/res/debian/copyright ${packaging_dir}/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What lintian reports and is right for a package that Debian does not carry, each with its reason.
install(FILES ${PROJECT_SOURCE_DIR}/res/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME vtx73)
foreach(page vtx73 vtx73ctl)
    vtx_gzip(${PROJECT_SOURCE_DIR}/res/man/${page}.1 ${packaging_dir}/${page}.1.gz)
    install(FILES ${packaging_dir}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vtx73)
# All four parts, as the program shows its own version.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tarvelo S.A.")
set(CPACK_PACKAGE_CONTACT ${VTX73_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VTX73_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "configurador de controladores de ascensores / elevator controller configurator")
# Blank lines part the paragraphs; CPack indents the lines and marks the blank ones as Debian wants.
set(CPACK_PACKAGE_DESCRIPTION [=[
Configurador de los controladores electrónicos de una instalación de
ascensores (una obra: hasta seis cabinas y cuarenta paradas, con
coordinador de grupo y controlador de llamadas exteriores opcionales).
Describe la obra, ajusta y valida la configuración de cada controlador, la
guarda en archivos de obra (.o73, .e73, .a73, .d73), imprime el reporte de
configuración y las etiquetas de bornes a tamaño real, y se comunica con un
controlador por cable serie o módem. Sirve las ediciones BAS, HV y MDX.
Incluye vtx73 (escritorio, en castellano) y vtx73ctl (línea de comandos).

Configurator for the electronic controllers of an elevator installation
(a job: up to six cars and forty stops, with an optional group coordinator
and external-call controller). It describes the job, sets and validates
each controller's configuration, stores it as job files, prints the
configuration report and true-size terminal labels, and talks to one
controller over a serial cable or a modem. It serves the BAS, HV and MDX
editions. It ships vtx73 (desktop, in Spanish) and vtx73ctl (command line).]=])
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VTX73_DEB_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps. The rest is loaded at run time, where it cannot see: the fonts
# that the screens, reports and labels are drawn with, and Qt's Spanish texts of the standard dialogs.
# (The X11 platform plugin is in libqt6gui6, which the libraries bring.)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-urw-base35, fonts-liberation, qt6-translations-l10n")
# The other platform plugins (as libqt6gui6 recommends them), and what registers the job-file types and
# the desktop entry with the file managers.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, shared-mime-info, desktop-file-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# A stripped install (the package's) also drops the compilers' version notes, as Debian's own strip does.
if(CMAKE_OBJCOPY)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            foreach(program vtx73 vtx73ctl)
                execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\")
            endforeach()
        endif()")
endif()
include(CPack)
