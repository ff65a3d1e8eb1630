# env: LANG=de_DE.UTF-8
# A first launch on a German desktop: German is stored at once, the age gate speaks it and takes
# the date day first, and the menu goes on in German.
clock 2026-06-15
frames 1
expect pref jezik "Nemacki"
expect text Tekst0 "Hallo, Erwachsene!"
expect text Tekst2 "Monat"
expect text Tekst3 "Tag"
expect inactive EngleskiTekst
# With no field chosen the pad types into the first field on screen: the day.
tap Tipka9Dugme
expect log "Day Value Changed"
expect text DayTekst "9"
type MonthField 3
type YearField 2018
tap AgeConfirmDugme
expect pref ChildBool jeste
expect active LoaderEkran
expect text Tekst7 "Gleich geht's los..."
wait 5.6
expect text Tekst8 "Los geht's!"
tap ContinueDugme
frames 2
expect scene 1
expect pref jezik "Nemacki"
expect text Tekst0 "Spielen"
