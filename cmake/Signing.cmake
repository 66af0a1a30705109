# Development signing. tools/dev-cert.sh keeps a development root and a signing certificate
# outside the clone; every signed product gets a detached CMS signature <file>.p7s beside
# it after each link, so a relinked library is signed again.
#
# Build definitions for all code:
#   PTUI_PUBLISHER_NAME  the signing certificate's common name: the publisher the loader expects
#   PTUI_SIGNING_DIR     the certificate folder (tests install its root-ca.pem as trusted)

if(DEFINED ENV{PTUI_PUBLISHER_NAME} AND NOT "$ENV{PTUI_PUBLISHER_NAME}" STREQUAL "")
  set(PTUI_PUBLISHER_NAME_DEFAULT "$ENV{PTUI_PUBLISHER_NAME}")
else()
  set(PTUI_PUBLISHER_NAME_DEFAULT "Ostrel Development Signing")
endif()
if(DEFINED ENV{PTUI_SIGNING_DIR} AND NOT "$ENV{PTUI_SIGNING_DIR}" STREQUAL "")
  set(PTUI_SIGNING_DIR_DEFAULT "$ENV{PTUI_SIGNING_DIR}")
elseif(DEFINED ENV{XDG_DATA_HOME} AND NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
  set(PTUI_SIGNING_DIR_DEFAULT "$ENV{XDG_DATA_HOME}/ptui-dev-signing")
else()
  set(PTUI_SIGNING_DIR_DEFAULT "$ENV{HOME}/.local/share/ptui-dev-signing")
endif()
set(PTUI_PUBLISHER_NAME "${PTUI_PUBLISHER_NAME_DEFAULT}" CACHE STRING "Publisher name (signing CN)")
set(PTUI_SIGNING_DIR "${PTUI_SIGNING_DIR_DEFAULT}" CACHE PATH "Development signing certificates")

find_program(PTUI_OPENSSL_PROGRAM openssl REQUIRED)

# Every configure makes sure the certificates exist and name the configured publisher (the
# script is quick when they do), so a build never signs with a stale name.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "PTUI_SIGNING_DIR=${PTUI_SIGNING_DIR}"
          "PTUI_PUBLISHER_NAME=${PTUI_PUBLISHER_NAME}" ${CMAKE_SOURCE_DIR}/tools/dev-cert.sh
  RESULT_VARIABLE ptui_devcert_result)
if(NOT ptui_devcert_result EQUAL 0)
  message(FATAL_ERROR "tools/dev-cert.sh failed (${ptui_devcert_result})")
endif()

add_compile_definitions(PTUI_PUBLISHER_NAME="${PTUI_PUBLISHER_NAME}"
                        PTUI_SIGNING_DIR="${PTUI_SIGNING_DIR}")

# ptui_sign(<target>): after each link, write the detached signature <file>.p7s of the
# target's output with the development signing certificate and its chain.
function(ptui_sign target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${PTUI_OPENSSL_PROGRAM} cms -sign -binary -outform DER -nosmimecap -md sha256
            -in $<TARGET_FILE:${target}>
            -signer ${PTUI_SIGNING_DIR}/signing.pem -inkey ${PTUI_SIGNING_DIR}/signing.key
            -certfile ${PTUI_SIGNING_DIR}/chain.pem
            -out $<TARGET_FILE:${target}>.p7s
    COMMENT "Signing $<TARGET_FILE_NAME:${target}>"
    VERBATIM)
endfunction()
