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
# `checked_by_sources` lists the headers the source check already compiles
# on their own, first in a source of theirs (cmake/SourceCheck.cmake): these
# get no unit here, and the check's target builds the source check too.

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

  set(core_units "")
  set(gui_units "")
  foreach(header IN LISTS headers)
    if(header IN_LIST checked_by_sources)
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
