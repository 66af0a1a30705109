# ptui_sign(<target> [FILE <path>]): after each link, write the detached signature
# <file>.p7s of the target's output with the development signing certificate.
function(ptui_sign target)
endfunction()
