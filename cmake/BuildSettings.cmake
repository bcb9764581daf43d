# The nine addresses and names that the guide fixes when it is built. Each is a cache variable
# with a neutral example value; configure checks them (web addresses https, mail addresses of the
# usual form) and makes the derived texts and addresses, where a value pasted into an address is
# percent-encoded. Also runs in script mode (cmake -D… -P), for the checks' own tests.

# name, example value, kind of check, help text
set(cubora_build_settings
    CUBORA_SUPPORT_ADDRESS          "support@example.org"                   mail  "Mail address the information screen writes to"
    CUBORA_SHORT_LINK               "https://example.org/cubora"            https "Short web address of the guide, in the share sentence"
    CUBORA_AUTHOR_NAME              "Auteur Exemple"                        text  "Author's name in the credits text"
    CUBORA_PAYPAL_HOST              "donate.example.org"                    host  "Host of the donation page"
    CUBORA_DONATION_ACCOUNT         "dons@example.org"                      text  "Account identifier of the donation page"
    CUBORA_CHANNEL_ADDRESS          "https://video.example.org/cubora"      https "Web address of the video channel"
    CUBORA_CONTACT_ADDRESS          "contact@example.org"                   mail  "Mail address of the mail page"
    CUBORA_TWITTER_PROFILE_ADDRESS  "https://social.example.org/cubora"     https "Web address of the profile page"
    CUBORA_UPDATE_PAGE_ADDRESS      "https://example.org/cubora/mise-a-jour" https "Web address of the update page")

set(cubora_host_regex "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)+")

function(cubora_setting_error name value reason)
  message(FATAL_ERROR "${name} = \"${value}\": ${reason}")
endfunction()

# Control characters (1 to 31 and 127) would break the texts and addresses they are pasted into.
function(cubora_check_no_control_characters name value)
  set(controls "")
  foreach(code RANGE 1 31)
    string(ASCII ${code} c)
    string(APPEND controls "${c}")
  endforeach()
  string(ASCII 127 c)
  string(APPEND controls "${c}")
  if(value MATCHES "[${controls}]")
    cubora_setting_error(${name} "${value}" "must hold no control character")
  endif()
endfunction()

function(cubora_check_setting name kind)
  set(value "${${name}}")
  if(value STREQUAL "")
    cubora_setting_error(${name} "${value}" "must not be empty")
  endif()
  cubora_check_no_control_characters(${name} "${value}")
  if(kind STREQUAL "https")
    if(NOT value MATCHES "^https://${cubora_host_regex}(:[0-9]+)?(/[-A-Za-z0-9._~!$&'()*+,=:@%/?#]*)?$")
      cubora_setting_error(${name} "${value}" "must be an https address of the usual form")
    endif()
    string(REGEX REPLACE "%[0-9A-Fa-f][0-9A-Fa-f]" "" unescaped "${value}")
    if(unescaped MATCHES "%")
      cubora_setting_error(${name} "${value}" "must have two hexadecimal digits after every %")
    endif()
  elseif(kind STREQUAL "mail")
    # The mail command would read a recipient that begins with "-" as an option, and refuse it.
    if(value MATCHES "^-")
      cubora_setting_error(${name} "${value}" "must not begin with \"-\"")
    endif()
    if(NOT value MATCHES "^[A-Za-z0-9_+-]+(\\.[A-Za-z0-9_+-]+)*@${cubora_host_regex}$")
      cubora_setting_error(${name} "${value}" "must be a mail address of the form name@host.domain")
    endif()
  elseif(kind STREQUAL "host")
    if(NOT value MATCHES "^${cubora_host_regex}$")
      cubora_setting_error(${name} "${value}" "must be a host name such as www.example.org")
    endif()
  endif()
endfunction()

# Percent-encodes every byte but the unreserved characters and those in `keep`.
function(cubora_percent_encode out value keep)
  string(HEX "${value}" hex)
  string(LENGTH "${hex}" length)
  set(result "")
  set(i 0)
  while(i LESS length)
    string(SUBSTRING "${hex}" ${i} 2 byte)
    math(EXPR code "0x${byte}")
    set(plain FALSE)
    if(code LESS 128)
      string(ASCII ${code} c)
      if(c MATCHES "^[A-Za-z0-9._~${keep}-]$")
        set(plain TRUE)
      endif()
    endif()
    if(plain)
      string(APPEND result "${c}")
    else()
      string(TOUPPER "${byte}" byte)
      string(APPEND result "%${byte}")
    endif()
    math(EXPR i "${i} + 2")
  endwhile()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# As a C++ string literal and a strings-table text both escape them.
function(cubora_escape_text out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Declares and checks the nine settings, then makes what is derived from them.
macro(cubora_build_settings)
  list(LENGTH cubora_build_settings _count)
  math(EXPR _last "${_count} - 1")
  foreach(_i RANGE 0 ${_last} 4)
    math(EXPR _j "${_i} + 1")
    math(EXPR _k "${_i} + 2")
    math(EXPR _l "${_i} + 3")
    list(GET cubora_build_settings ${_i} _name)
    list(GET cubora_build_settings ${_j} _example)
    list(GET cubora_build_settings ${_k} _kind)
    list(GET cubora_build_settings ${_l} _help)
    if(CMAKE_SCRIPT_MODE_FILE)
      if(NOT DEFINED ${_name})
        set(${_name} "${_example}")
      endif()
    else()
      set(${_name} "${_example}" CACHE STRING "${_help}")
    endif()
    cubora_check_setting(${_name} ${_kind})
  endforeach()

  cubora_escape_text(CUBORA_AUTHOR_NAME_TEXT "${CUBORA_AUTHOR_NAME}")
  cubora_escape_text(CUBORA_DONATION_ACCOUNT_TEXT "${CUBORA_DONATION_ACCOUNT}")
  cubora_percent_encode(_account "${CUBORA_DONATION_ACCOUNT}" "")
  cubora_percent_encode(_contact "${CUBORA_CONTACT_ADDRESS}" "@")
  set(CUBORA_DONATION_ADDRESS
      "https://${CUBORA_PAYPAL_HOST}/cgi-bin/webscr?cmd=_donations&business=${_account}&lc=FR&item_name=Cubora%20Pravel%20V2&currency_code=EUR&bn=PP%2dDonationsBF%3abtn_donateCC_LG%2egif%3aNonHosted")
  set(CUBORA_MAIL_PAGE_ADDRESS "mailto:${_contact}?subject=Contact%20Cubora%20Pravel")
  # The keys of the two texts that embed a setting, escaped as C++ and the strings tables write them.
  set(CUBORA_CREDITS_KEY "Développé par : ${CUBORA_AUTHOR_NAME_TEXT}\\nCubora Pravel V2.0\\nVersion : 1.2\\n")
  set(CUBORA_SHARE_SENTENCE_KEY "J'ai découvert l'application Cubora Pravel V2, disponible ici ${CUBORA_SHORT_LINK} #cuborapravelV2")
endmacro()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cubora_build_settings()
  message(STATUS "donation address: ${CUBORA_DONATION_ADDRESS}")
  message(STATUS "mail page address: ${CUBORA_MAIL_PAGE_ADDRESS}")
endif()
