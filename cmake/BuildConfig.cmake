# Values that belong to the build. The product's come from these cache variables; the
# end-to-end tests' point every server at one loopback port.
set(KETTLEWICK_API_BASE_URL "https://api.guildwars2.com" CACHE STRING "Base URL of the game's web API")
set(KETTLEWICK_EVENTS_URL "qrc:/documents/events.json" CACHE STRING "URL of the event schedule document")
set(KETTLEWICK_BEASTS_URL "qrc:/documents/categories/beasts.json" CACHE STRING "URL of the bestiary document")
set(KETTLEWICK_WIKI_BASE_URL "https://wiki.guildwars2.com" CACHE STRING "Base URL of the game's wiki")
set(KETTLEWICK_ACCOUNT_SITE_URL "https://account.arena.net" CACHE STRING "Base URL of the account-management site")
set(KETTLEWICK_VIDEO_SEARCH_BASE_URL "https://www.youtube.com" CACHE STRING "Base URL of the video site (its search path follows)")
set(KETTLEWICK_WEB_SEARCH_BASE_URL "https://www.google.com" CACHE STRING "Base URL of the web search engine (its search path follows)")
set(KETTLEWICK_FEEDBACK_BASE_URL "https://kettlewick.morrowfen.net" CACHE STRING "Base URL of the maker's feedback endpoint")
set(KETTLEWICK_FEEDBACK_TOKEN "0000000000000000" CACHE STRING "Default of the feedback access token setting (16 characters)")
set(KETTLEWICK_MAKER_ACCOUNT "Morrowfen.4071" CACHE STRING "The maker's in-game account name")
set(KETTLEWICK_MAKER_WALLET "" CACHE STRING "The maker's tip wallet address")
set(KETTLEWICK_GFDL_URL "https://www.gnu.org/licenses/fdl-1.3.html" CACHE STRING "The GNU Free Documentation License")
set(KETTLEWICK_E2E_PORT "18731" CACHE STRING "Loopback port of the end-to-end tests' servers")

# kettlewick_build_config(<target> <prefix>): a library defining the values held by the
# variables <prefix>_API_BASE_URL, <prefix>_EVENTS_URL, ...
function(kettlewick_build_config target prefix)
  foreach(name API_BASE_URL EVENTS_URL BEASTS_URL WIKI_BASE_URL ACCOUNT_SITE_URL VIDEO_SEARCH_BASE_URL
               WEB_SEARCH_BASE_URL FEEDBACK_BASE_URL FEEDBACK_TOKEN MAKER_ACCOUNT MAKER_WALLET GFDL_URL)
    set(CONFIG_${name} "${${prefix}_${name}}")
  endforeach()
  set(source ${CMAKE_BINARY_DIR}/build_config/${target}.cpp)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/build_config.cpp.in ${source} @ONLY)
  # Objects, not an archive, so the definitions are there whatever the link order.
  add_library(${target} OBJECT ${source})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
endfunction()

kettlewick_build_config(kw_build_config KETTLEWICK)

set(loopback "http://127.0.0.1:${KETTLEWICK_E2E_PORT}")
foreach(name ACCOUNT_SITE_URL FEEDBACK_TOKEN MAKER_ACCOUNT MAKER_WALLET GFDL_URL)
  set(E2E_${name} "${KETTLEWICK_${name}}")
endforeach()
set(E2E_API_BASE_URL "${loopback}")
set(E2E_EVENTS_URL "${loopback}/events.json")
set(E2E_BEASTS_URL "${loopback}/categories/beasts.json")
set(E2E_WIKI_BASE_URL "${loopback}")
set(E2E_VIDEO_SEARCH_BASE_URL "${loopback}")
set(E2E_WEB_SEARCH_BASE_URL "${loopback}")
set(E2E_FEEDBACK_BASE_URL "${loopback}")
kettlewick_build_config(kw_build_config_e2e E2E)
