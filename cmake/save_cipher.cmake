# The cipher of the saved text. Builds that share saves, on a device or through the game server, need the same three.

set(KESTROW_SAVE_SALT [[Tq7#vLw9!xRb2&Zn]] CACHE STRING "Salt of the save's key: at least 8 ASCII characters")
set(KESTROW_SAVE_VECTOR [[Hu3$jNc8%yWd5*Gs]] CACHE STRING "Initialisation vector of the save: 16 ASCII characters")
set(KESTROW_SAVE_PASSPHRASE [[Vb6!kPq2@rTz9#mXw4$nYs7%]] CACHE STRING "Pass phrase of the save's key")

configure_file(${PROJECT_SOURCE_DIR}/src/account/preferences/save_cipher_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/account/save_cipher_settings.h @ONLY)
target_include_directories(account PUBLIC ${CMAKE_BINARY_DIR}/generated)
