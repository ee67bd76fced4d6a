# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it installed (and stripped) the files to package: drops
# what a plain strip leaves and dh_strip removes, the compiler's .comment and
# a section named .note (the allocated .note.* sections stay), from the programs.
find_program(OBJCOPY NAMES objcopy REQUIRED)
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
if(NOT programs)
  message(FATAL_ERROR "strip-sections: no programs under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program ${programs})
  execute_process(COMMAND ${OBJCOPY} --remove-section=.comment --remove-section=.note ${program}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "strip-sections: objcopy failed on ${program}")
  endif()
endforeach()
