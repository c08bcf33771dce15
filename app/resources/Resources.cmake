# The executable's resources, included from app/CMakeLists.txt.
#
# A small host tool draws the icon at build time: the Windows icon file and
# the PNGs in the hicolor sizes. The PNGs go into the app library as Qt
# resources (the window icon) and are installed with the desktop entry.
# The one list of PNG sizes: the tool draws these, the resources and the
# install rules take these.
set(SARVIK_ICON_SIZES 16 22 24 32 48 64 128 256)
set(SARVIK_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/resources)
set(SARVIK_ICON_FILE ${SARVIK_ICON_DIR}/sarvik-diagram.ico)
set(SARVIK_RESOURCE_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/resources)

add_executable(make_icon resources/make_icon.cpp)
target_link_libraries(make_icon PRIVATE Qt6::Gui sarvik_warnings)

set(sarvik_icon_pngs)
foreach(size IN LISTS SARVIK_ICON_SIZES)
  list(APPEND sarvik_icon_pngs ${SARVIK_ICON_DIR}/icons/hicolor/${size}x${size}/apps/sarvik-diagram.png)
endforeach()

add_custom_command(
  OUTPUT ${SARVIK_ICON_FILE} ${sarvik_icon_pngs}
  COMMAND make_icon ${SARVIK_ICON_DIR} ${SARVIK_ICON_SIZES}
  DEPENDS make_icon
  COMMENT "Drawing the program icon"
  VERBATIM)
add_custom_target(sarvik_icons DEPENDS ${SARVIK_ICON_FILE} ${sarvik_icon_pngs})

target_sources(app PRIVATE resources/AppIcon.cpp)
qt_add_resources(app app_icon
  PREFIX /icons
  BASE ${SARVIK_ICON_DIR}/icons/hicolor
  FILES ${sarvik_icon_pngs}
  OUTPUT_TARGETS sarvik_icon_resource_targets)
# Only one target may run the drawing command; the others wait for it.
add_dependencies(app sarvik_icons)
foreach(target IN LISTS sarvik_icon_resource_targets)
  add_dependencies(${target} sarvik_icons)
endforeach()
# The resource checks find the drawn files here.
set_target_properties(sarvik_icons PROPERTIES
  SARVIK_ICON_DIR ${SARVIK_ICON_DIR}
  SARVIK_RESOURCE_SOURCE_DIR ${SARVIK_RESOURCE_SOURCE_DIR})

if(WIN32)
  enable_language(RC)
  target_sources(sarvik-diagram PRIVATE resources/sarvik-diagram.rc)
  set_source_files_properties(resources/sarvik-diagram.rc PROPERTIES
    OBJECT_DEPENDS "${SARVIK_ICON_FILE};${SARVIK_RESOURCE_SOURCE_DIR}/sarvik-diagram.manifest")
  set_source_files_properties(resources/sarvik-diagram.rc PROPERTIES
    INCLUDE_DIRECTORIES "${SARVIK_ICON_DIR};${SARVIK_RESOURCE_SOURCE_DIR}")
  add_dependencies(sarvik-diagram sarvik_icons)
  # A GUI program without a console; Qt supplies the Windows entry point.
  set_target_properties(sarvik-diagram PROPERTIES WIN32_EXECUTABLE ON)
  if(MSVC)
    # The script carries the manifest; the linker must not add its own.
    target_link_options(sarvik-diagram PRIVATE /MANIFEST:NO)
  elseif(MINGW)
    target_link_options(sarvik-diagram PRIVATE
      -Wl,--major-subsystem-version,6 -Wl,--minor-subsystem-version,0)
  endif()
endif()

install(FILES resources/sarvik-diagram.desktop DESTINATION share/applications)
foreach(size IN LISTS SARVIK_ICON_SIZES)
  install(FILES ${SARVIK_ICON_DIR}/icons/hicolor/${size}x${size}/apps/sarvik-diagram.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
