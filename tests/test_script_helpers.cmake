# Checks shared by the test scripts that run programs (cmake -P).

# Fails the test when text does not hold what; where names the text in the message.
function(expect_in text what where)
  string(FIND "${text}" "${what}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${where} lacks '${what}':\n${text}")
  endif()
endfunction()
