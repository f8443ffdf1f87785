# What differs between deployments. Set with -D; the code reads them from "platform/BuildSettings.h".
set(TAVOLUX_ANDROID_URL "https://example.com/tavolux/android" CACHE STRING "The game's page in the Android store")
set(TAVOLUX_IOS_URL "https://example.com/tavolux/ios" CACHE STRING "The game's page in the iPhone store")
set(TAVOLUX_POLICY_URL "https://example.com/tavolux/privacy" CACHE STRING "The privacy policy")
set(TAVOLUX_SUPPORT_EMAIL "support@example.com" CACHE STRING "Where support mail goes")
set(TAVOLUX_WEB_CLIENT_ID "tavolux.example.com" CACHE STRING "The web client id for Google sign-in")

set(TAVOLUX_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(src/platform/BuildSettings.h.in ${TAVOLUX_GENERATED_DIR}/platform/BuildSettings.h @ONLY)
