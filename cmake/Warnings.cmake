# Warnings for our own targets (not for third-party headers, which come in as SYSTEM).
function(ty_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
endfunction()
