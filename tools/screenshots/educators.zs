# size 1280x720
# The educators' table after some practice: counts and the share of right answers.
load-scene 1
frames 2
set-pref Tacni0 18
set-pref Netacni0 1
set-pref Tacni1 12
set-pref Netacni1 4
set-pref Tacni2 3
set-pref Netacni2 5
set-pref Tacni5 9
set-pref Netacni5 2
set-pref Tacni9 4
set-pref Netacni9 5
set-pref Tacni10 14
set-pref Netacni10 0
set-pref Tacni11 6
set-pref Netacni11 3
set-pref Netacni13 2
tap EducatorsDugme
wait 0.5
expect active EducatorsEkran
screenshot docs/screenshots/educators.png
tap ResetDugme
wait 0.3
screenshot docs/screenshots/educators-reset.png
