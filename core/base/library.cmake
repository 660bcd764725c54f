# The program's version, as the release is numbered.
target_compile_definitions(core_base PUBLIC HABITRA_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
                                            HABITRA_VERSION_MINOR=${PROJECT_VERSION_MINOR}
                                            HABITRA_VERSION_PATCH=${PROJECT_VERSION_PATCH})
