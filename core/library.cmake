# Backups are ZIP archives written and read through libzip.
target_link_libraries(core PUBLIC PkgConfig::LIBZIP)

# The program's version, as the release is numbered.
target_compile_definitions(core PUBLIC HABITRA_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
                                       HABITRA_VERSION_MINOR=${PROJECT_VERSION_MINOR}
                                       HABITRA_VERSION_PATCH=${PROJECT_VERSION_PATCH})
