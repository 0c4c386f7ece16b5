# The program looks for its assets in ../share/poyorin, so the prefix can be moved as a whole.
install(TARGETS poyorin DESTINATION bin)
install(DIRECTORY "${PROJECT_BINARY_DIR}/assets" DESTINATION share/poyorin)
install(FILES packaging/poyorin.desktop DESTINATION share/applications)
install(FILES "${PROJECT_BINARY_DIR}/assets/app/icon.png"
        DESTINATION share/icons/hicolor/512x512/apps RENAME poyorin.png)
