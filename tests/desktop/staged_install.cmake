# staged_install.cmake: installs the build into a scratch DESTDIR under /usr and checks what lands.
# Run as: cmake -DBINARY_DIR=... -DSTAGE=... -DEXPECTED=... -DAPPSTREAMCLI=... -P staged_install.cmake
#
# Three things must agree: the files found in the staged tree, the list in EXPECTED, and the install
# manifest that `make uninstall` deletes from (a file missing from the manifest would outlive it).
# EXPECTED holds paths relative to DESTDIR, for the prefix /usr.

foreach(var BINARY_DIR STAGE EXPECTED APPSTREAMCLI)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "staged_install: ${var} not given")
  endif()
endforeach()

# cmake --install rewrites the build's manifest; keep a real installation's manifest for uninstall.
set(manifest ${BINARY_DIR}/install_manifest.txt)
if(EXISTS ${manifest})
  file(READ ${manifest} saved_manifest)
endif()

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix /usr
                RESULT_VARIABLE status OUTPUT_VARIABLE install_log ERROR_VARIABLE install_log)
set(staged_manifest "")
if(EXISTS ${manifest})
  file(STRINGS ${manifest} staged_manifest)
endif()
if(DEFINED saved_manifest)
  file(WRITE ${manifest} "${saved_manifest}")
else()
  file(REMOVE ${manifest})
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "staged_install: cmake --install failed (${status}):\n${install_log}")
endif()

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(SORT found)
file(STRINGS ${EXPECTED} expected)
list(SORT expected)

# The manifest names the files as installed under the prefix, without DESTDIR: uninstalling a staged
# install must put DESTDIR in front of every line again.
set(listed "")
foreach(path IN LISTS staged_manifest)
  string(REGEX REPLACE "^/" "" path "${path}")
  list(APPEND listed ${path})
endforeach()
list(SORT listed)

set(failed FALSE)
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n  " found_text "${found}")
  message(SEND_ERROR "staged_install: installed files differ from ${EXPECTED}; installed:\n  ${found_text}")
  set(failed TRUE)
endif()
if(NOT listed STREQUAL found)
  string(REPLACE ";" "\n  " listed_text "${listed}")
  message(SEND_ERROR "staged_install: install_manifest.txt does not list what was installed:\n  ${listed_text}")
  set(failed TRUE)
endif()
# The installed tree as a software centre reads it: the metainfo finds its launcher, and so on.
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net --strict ${STAGE}/usr
                RESULT_VARIABLE status OUTPUT_VARIABLE tree_log ERROR_VARIABLE tree_log)
if(NOT status EQUAL 0)
  message(SEND_ERROR "staged_install: appstreamcli validate-tree failed:\n${tree_log}")
  set(failed TRUE)
endif()
if(NOT failed)
  file(REMOVE_RECURSE ${STAGE})
endif()
