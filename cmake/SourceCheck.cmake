# Every source of the project's libraries compiles on its own. The unity
# build joins the sources of a library into a few files, so a source that
# does not include what it uses still builds there when an earlier source of
# the same unity file included it first; the day the files are grouped
# differently (a source added, or a build without the unity option) it fails.
# So each library gets a twin object library over the same sources with the
# unity option off: same include folders, definitions and options. Nothing
# of it is linked, so the compiler only parses and checks each source
# (cmake/syntax-only.sh) and generates no code.
# The twins are ordinary build targets of the ZZ_SOURCE_CHECK build, which CI
# runs (scripts/build.sh turns it on when CI is set): they compile in
# parallel with the rest, and ccache keeps their results for the next run.
#
# A source whose first line of code includes a header of the tree checks
# that header on its own as well, as the header check would (a core source
# without Qt for a core header, a gui/ source with Qt for a gui/ header):
# `headers_out` names the variable that gets these headers, paths from the
# source root, which the header check then leaves to this one. A source
# whose first include counts so makes the build configure again when it
# changes.

function(zz_add_source_check headers_out)
  set(checks "")
  set(headers "")
  foreach(folder IN LISTS ZZ_FOLDERS)
    zz_target_name(${folder} target)
    foreach(library ${target} ${target}_gui)
      if(NOT TARGET ${library})
        continue()
      endif()
      get_target_property(type ${library} TYPE)
      if(NOT type STREQUAL "STATIC_LIBRARY")
        continue()
      endif()
      get_target_property(sources ${library} SOURCES)
      list(FILTER sources INCLUDE REGEX "\\.cpp$")
      if(NOT sources)
        continue()
      endif()
      set(check ${library}_standalone)
      add_library(${check} OBJECT ${sources})
      # The library's own usage requirements and its private settings.
      target_link_libraries(${check} PRIVATE ${library})
      target_include_directories(${check} PRIVATE $<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>)
      target_compile_definitions(${check} PRIVATE $<TARGET_PROPERTY:${library},COMPILE_DEFINITIONS>)
      # No optimisation: the same headers and macros as the header check.
      target_compile_options(${check} PRIVATE $<TARGET_PROPERTY:${library},COMPILE_OPTIONS> -O0 -g0)
      set_target_properties(${check} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF AUTORCC OFF AUTOUIC OFF
        CXX_COMPILER_LAUNCHER "${ZZ_SYNTAX_ONLY_LAUNCHER}")
      list(APPEND checks ${check})
      if(library MATCHES "_gui$")
        set(library_gui ON)
      else()
        set(library_gui OFF)
      endif()
      foreach(source IN LISTS sources)
        zz_first_include(${source} header)
        if(NOT header)
          continue()
        endif()
        # With Qt only for a gui/ header, as the header check gives it.
        zz_is_gui_path(${header} header_gui)
        if(header_gui STREQUAL library_gui)
          list(APPEND headers ${header})
          set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
        endif()
      endforeach()
    endforeach()
  endforeach()
  add_custom_target(zz_source_check ALL DEPENDS ${checks})
  list(REMOVE_DUPLICATES headers)
  set(${headers_out} "${headers}" PARENT_SCOPE)
endfunction()
