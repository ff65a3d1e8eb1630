# Reset asks first: "No" changes nothing, the back key closes only the dialog, "Yes" sets all
# 32 counts and their labels to 0.
load-scene 1
frames 2
set-pref Tacni0 4
set-pref Netacni0 2
set-pref Tacni15 7
set-pref Netacni9 3
tap EducatorsDugme
expect text TacniTekst0 "4"
expect text NetacniTekst9 "3"
tap ResetDugme
expect active ResetDialog
tap NoResetDugme
expect inactive ResetDialog
expect pref Tacni0 4
expect pref Tacni15 7
expect text TacniTekst15 "7"
tap ResetDugme
back
expect inactive ResetDialog
expect active EducatorsEkran
expect pref Netacni0 2
tap ResetDugme
tap YesResetDugme
expect inactive ResetDialog
expect text TacniTekst0 "0"
expect text NetacniTekst0 "0"
expect text TacniTekst15 "0"
expect text NetacniTekst9 "0"
expect pref Tacni0 0
expect pref Netacni0 0
expect pref Tacni1 0
expect pref Netacni1 0
expect pref Tacni2 0
expect pref Netacni2 0
expect pref Tacni3 0
expect pref Netacni3 0
expect pref Tacni4 0
expect pref Netacni4 0
expect pref Tacni5 0
expect pref Netacni5 0
expect pref Tacni6 0
expect pref Netacni6 0
expect pref Tacni7 0
expect pref Netacni7 0
expect pref Tacni8 0
expect pref Netacni8 0
expect pref Tacni9 0
expect pref Netacni9 0
expect pref Tacni10 0
expect pref Netacni10 0
expect pref Tacni11 0
expect pref Netacni11 0
expect pref Tacni12 0
expect pref Netacni12 0
expect pref Tacni13 0
expect pref Netacni13 0
expect pref Tacni14 0
expect pref Netacni14 0
expect pref Tacni15 0
expect pref Netacni15 0
back
expect active GlavniMeni
