# The resources of the Windows program file: the stored pictures, the window
# icon, which is also the program file's own icon, and the version block.
enable_language(RC)

# tulvicka_picture_resources(<target> <assets folder>): an object library of
# every picture in the folder, each named by its path there in capitals, as
# resource names are kept: "FRAMES/IMAGE2/4.BMP". The icon is an icon group,
# the first and only one, so Explorer shows it as the program file's icon;
# every other picture is raw data in its stored format.
function(tulvicka_picture_resources target assets)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${assets}/*)
    list(SORT files)
    set(script "// Every picture of ${assets}, named by its path.\n")
    foreach(file IN LISTS files)
        file(RELATIVE_PATH path ${assets} ${file})
        string(TOUPPER "${path}" name)
        if(path MATCHES "\\.ico$")
            set(type ICON)
        else()
            set(type RCDATA)
        endif()
        # Unquoted: a quoted name would run on from the file name before it.
        string(APPEND script "${name} ${type} \"${file}\"\n")
    endforeach()
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    file(CONFIGURE OUTPUT ${rc} CONTENT "${script}")
    # The resource compiler's dependency scan sees #include lines only.
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${files}")
    add_library(${target} OBJECT ${rc})
endfunction()

# tulvicka_version_resource(<target>): the version block of the program file,
# from the project's version and the target's file name.
function(tulvicka_version_resource target)
    get_target_property(program_name ${target} OUTPUT_NAME)
    # Shown as major.minor with two digits: 1.00.
    set(minor ${PROJECT_VERSION_MINOR})
    if(minor LESS 10)
        set(minor 0${minor})
    endif()
    set(display_version ${PROJECT_VERSION_MAJOR}.${minor})
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/version.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
endfunction()
