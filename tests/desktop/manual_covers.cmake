# manual_covers.cmake: fails when an option or environment variable the program reads is missing
# from its manual page, so that a new switch cannot ship undocumented.
# Run as: cmake -DSOURCE_DIR=... -DMANUAL=... -P manual_covers.cmake

foreach(var SOURCE_DIR MANUAL)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "manual_covers: ${var} not given")
  endif()
endforeach()
file(READ ${MANUAL} manual)

# Options are the rows of the command-line table: {"--name", ...}.
file(GLOB app_sources ${SOURCE_DIR}/src/app/*.cpp)
set(options "")
foreach(source IN LISTS app_sources)
  file(STRINGS ${source} rows REGEX "{ *\"--[a-z]+\"")
  foreach(row IN LISTS rows)
    string(REGEX MATCH "\"--[a-z]+\"" option "${row}")
    string(REGEX REPLACE "\"--([a-z]+)\"" "\\1" option "${option}")
    list(APPEND options ${option})
  endforeach()
endforeach()

# Variables are read with getenv("NAME"); the locale variables come from a table instead.
file(GLOB_RECURSE all_sources ${SOURCE_DIR}/src/*.cpp)
set(variables LANGUAGE LC_ALL LC_MESSAGES LANG)
foreach(source IN LISTS all_sources)
  file(STRINGS ${source} calls REGEX "getenv\\(\"[A-Z0-9_]+\"\\)")
  foreach(call IN LISTS calls)
    string(REGEX MATCHALL "getenv\\(\"[A-Z0-9_]+\"\\)" names "${call}")
    foreach(name IN LISTS names)
      string(REGEX REPLACE "getenv\\(\"([A-Z0-9_]+)\"\\)" "\\1" name "${name}")
      list(APPEND variables ${name})
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES options)
list(REMOVE_DUPLICATES variables)

# Too few finds means the sources moved, and the check would pass on nothing.
list(LENGTH options option_count)
list(LENGTH variables variable_count)
if(option_count LESS 10 OR variable_count LESS 10)
  message(FATAL_ERROR "manual_covers: found only ${option_count} options and ${variable_count} variables "
                      "in ${SOURCE_DIR}/src; update this check")
endif()

set(missing "")
# Each needs an entry of its own: a tagged paragraph (.TP) whose tag names it, as \-\-name for options.
foreach(option IN LISTS options)
  string(REGEX MATCH "\\.TP\n\\.BI? \\\\-\\\\-${option}[ \n]" entry "${manual}")
  if(entry STREQUAL "")
    list(APPEND missing --${option})
  endif()
endforeach()
foreach(variable IN LISTS variables)
  string(REGEX MATCH "\\.TP\n\\.B[IR]? ([^\n]*[ \"])?${variable}[ \"=\n]" entry "${manual}")
  if(entry STREQUAL "")
    list(APPEND missing ${variable})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "manual_covers: ${MANUAL} does not describe: ${missing}")
endif()
message(STATUS "manual_covers: ${option_count} options and ${variable_count} variables described")
