# The client library creates database files; Qt's driver cannot.
target_link_libraries(db PUBLIC fbclient)

# The schema scripts travel inside the program as resources (":/schema/...").
file(GLOB_RECURSE schema_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/db/schema/*.sql)
if(schema_scripts)
  qt_add_resources(db db_schema PREFIX / BASE ${CMAKE_SOURCE_DIR}/db FILES
                   ${schema_scripts})
endif()

# Pictures stored in the database are decoded where they are read.
target_link_libraries(db PUBLIC Qt6::Gui)

# Files are tried by the trial program before the engine of this process
# attaches them; the one built here serves where none lies beside the
# program (the tests and benchmarks).
target_compile_definitions(db PRIVATE HABITRA_TRIAL_PROGRAM="$<TARGET_FILE:habitra-trydb>")
