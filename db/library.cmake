# The client library creates database files; Qt's driver cannot.
target_link_libraries(db PUBLIC fbclient)
