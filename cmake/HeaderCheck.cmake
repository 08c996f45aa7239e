# Every header of the tree compiles on its own. The unity build would hide a
# header that does not include what it uses, because an earlier source of the
# same unity file included it first. So each header gets a one-line source
# ("#include" of it and nothing else) in the build folder, and these sources
# form two object libraries: headers under a gui/ folder with Qt's flags, all
# others with the core flags (no Qt, so a core header that reaches Qt fails).
# They are ordinary build targets: they compile in parallel with the rest of
# the build, only again when a header or what it includes changed, and
# ccache keeps their results for a fresh clone. Nothing of them is linked,
# so the compiler only parses and checks each unit (cmake/syntax-only.sh).
#
# A unit checks more than its header: the header's own first include (after
# "#pragma once", before anything else) is parsed first too, with nothing
# before it, and so on down the chain. Such a header gets no unit of its own
# when a unit that starts its chain is compiled anyway (a header of the same
# kind, core or gui/, that includes it first). `checked_by_sources` lists the
# headers that CI's source check compiles first in a library source
# (cmake/SourceCheck.cmake): these count as checked too, and the check's
# target then builds the source check as well. A file whose first include
# decides what is checked makes the build configure again when it changes.

# The header (path from the source root) that `file` includes first, before
# any other line of code but "#pragma once"; empty when it starts otherwise.
function(zz_first_include file out)
  # The first lines that are not blank or comments.
  file(STRINGS ${file} lines REGEX "^[ \t]*[^ \t/*]" LIMIT_COUNT 2)
  set(first "")
  foreach(line IN LISTS lines)
    if(line STREQUAL "#pragma once")
      continue()
    endif()
    if(line MATCHES "^#include \"([^\"]+\\.h)\"$" AND EXISTS ${PROJECT_SOURCE_DIR}/${CMAKE_MATCH_1})
      set(first ${CMAKE_MATCH_1})
    endif()
    break()
  endforeach()
  set(${out} "${first}" PARENT_SCOPE)
endfunction()

# Whether `path` (from the source root) is gui/ code, which compiles with Qt.
function(zz_is_gui_path path out)
  if(path MATCHES "(^|/)gui/")
    set(${out} ON PARENT_SCOPE)
  else()
    set(${out} OFF PARENT_SCOPE)
  endif()
endfunction()

function(zz_add_header_check checked_by_sources)
  # Top-level folders of the tree, without build folders and hidden ones.
  file(GLOB entries RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/*)
  set(headers "")
  foreach(entry IN LISTS entries)
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${entry} OR entry MATCHES "^(build|\\.)")
      continue()
    endif()
    file(GLOB_RECURSE found RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${entry}/*.h)
    list(APPEND headers ${found})
  endforeach()
  list(SORT headers)

  # Who includes each header first (one such header is enough).
  foreach(header IN LISTS headers)
    zz_first_include(${PROJECT_SOURCE_DIR}/${header} first)
    if(first AND NOT DEFINED starter_of_${first})
      zz_is_gui_path(${header} header_gui)
      zz_is_gui_path(${first} first_gui)
      if(header_gui STREQUAL first_gui)
        set(starter_of_${first} ${header})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${header})
      endif()
    endif()
  endforeach()
  # A header needs its own unit unless, going up the chain of headers that
  # include it first, one is reached that has a unit or that a source of the
  # source check includes first. A chain that turns back on itself ends it.
  set(checked_elsewhere "")
  foreach(header IN LISTS headers)
    set(current ${header})
    set(seen ${header})
    while(DEFINED starter_of_${current})
      set(current ${starter_of_${current}})
      if(current IN_LIST seen)
        break()
      endif()
      list(APPEND seen ${current})
      if(current IN_LIST checked_by_sources OR NOT DEFINED starter_of_${current})
        list(APPEND checked_elsewhere ${header})
        break()
      endif()
    endwhile()
  endforeach()

  set(core_units "")
  set(gui_units "")
  foreach(header IN LISTS headers)
    if(header IN_LIST checked_by_sources OR header IN_LIST checked_elsewhere)
      continue()
    endif()
    string(REGEX REPLACE "\\.h$" ".cpp" unit "${CMAKE_BINARY_DIR}/header-check/${header}")
    # Written only when its text changes, so an unchanged header is not rebuilt.
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
    if(header MATCHES "(^|/)gui/")
      list(APPEND gui_units ${unit})
    else()
      list(APPEND core_units ${unit})
    endif()
  endforeach()

  # Test and benchmark headers use gtest and Google Benchmark; their include
  # folders come with these targets. No optimisation, so that the headers
  # see the macros of an unoptimised compile.
  add_library(zz_header_check_core OBJECT ${core_units})
  target_link_libraries(zz_header_check_core PRIVATE zz_core_deps GTest::gtest GTest::gmock benchmark::benchmark)
  add_library(zz_header_check_gui OBJECT ${gui_units})
  target_link_libraries(zz_header_check_gui PRIVATE zz_gui_deps Qt6::Test GTest::gtest GTest::gmock benchmark::benchmark)
  foreach(target zz_header_check_core zz_header_check_gui)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_options(${target} PRIVATE -O0 -g0)
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF AUTORCC OFF AUTOUIC OFF
      CXX_COMPILER_LAUNCHER "${ZZ_SYNTAX_ONLY_LAUNCHER}")
  endforeach()
  add_custom_target(zz_header_check DEPENDS zz_header_check_core zz_header_check_gui)
  if(checked_by_sources)
    add_dependencies(zz_header_check zz_source_check)
  endif()
endfunction()
