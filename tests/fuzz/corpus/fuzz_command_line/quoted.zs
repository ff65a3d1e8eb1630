set-pref TrenutniNivo 9223372036854775807
expect text "Nivo" "a \"b\""
# comment
wait 0.5
