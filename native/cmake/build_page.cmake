# Builds the page in web/ into dist/; stops the build with a clear message
# when that fails, so no executable is made without its page.
# Expects WEB_DIR, DIST_DIR, NPM and STAMP.
if(NOT EXISTS "${WEB_DIR}/node_modules/.package-lock.json"
   OR "${WEB_DIR}/package-lock.json" IS_NEWER_THAN "${WEB_DIR}/node_modules/.package-lock.json")
  execute_process(COMMAND "${NPM}" ci --no-audit --no-fund
                  WORKING_DIRECTORY "${WEB_DIR}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Installing the page's packages failed (npm ci in web/).")
  endif()
endif()
execute_process(COMMAND "${NPM}" run build WORKING_DIRECTORY "${WEB_DIR}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The page build failed (npm run build in web/); the application is not built without its page.")
endif()
if(NOT EXISTS "${DIST_DIR}/index.html")
  message(FATAL_ERROR "The page build left no ${DIST_DIR}/index.html; the application is not built without its page.")
endif()
file(TOUCH "${STAMP}")
