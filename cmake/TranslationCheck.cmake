# Every text of the sources has a finished translation in each .ts file, and
# no .ts file holds texts that the sources no longer have. Run as a script:
#   cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<source tree> -DFOLDERS="common;ui;..."
#         -DTS_FILES="<a.ts;b.ts>" -DWORK_DIR=<scratch folder> -P TranslationCheck.cmake
# lupdate brings a copy of each .ts file up to date with the sources; texts
# that it marks unfinished (new or changed) or vanished (gone) fail the check.
cmake_minimum_required(VERSION 3.25)
foreach(variable LUPDATE SOURCE_DIR FOLDERS TS_FILES WORK_DIR)
    if(NOT ${variable})
        message(FATAL_ERROR "Pass -D${variable}=...")
    endif()
endforeach()

set(sources)
foreach(folder ${FOLDERS})
    file(GLOB found ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
list(JOIN sources "\n" listed)
file(WRITE ${WORK_DIR}/sources.lst "${listed}\n")

set(problems "")
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    set(copy ${WORK_DIR}/${name})
    file(COPY_FILE ${ts} ${copy})
    execute_process(COMMAND ${LUPDATE} -silent -locations none -I ${SOURCE_DIR} @${WORK_DIR}/sources.lst -ts ${copy}
        RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}: ${errors}")
    endif()
    # One <message> at a time, so that each problem names its source text.
    # (The texts hold semicolons: no CMake lists of them.)
    file(READ ${copy} rest)
    while(TRUE)
        string(FIND "${rest}" "</message>" end)
        if(end EQUAL -1)
            break()
        endif()
        string(SUBSTRING "${rest}" 0 ${end} message)
        math(EXPR next "${end} + 10")
        string(SUBSTRING "${rest}" ${next} -1 rest)
        if("${message}" MATCHES "type=\"(unfinished|vanished|obsolete)\"")
            set(kind ${CMAKE_MATCH_1})
            string(REGEX MATCH "<source>([^<]*)</source>" source "${message}")
            string(APPEND problems "\n  ${name}: ${kind}: ${CMAKE_MATCH_1}")
        endif()
    endwhile()
endforeach()

if(NOT problems STREQUAL "")
    message(FATAL_ERROR "Translations out of step with the sources (refresh them with "
        "'make update-translations', then translate):${problems}")
endif()
