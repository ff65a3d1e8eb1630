# Forty children, a class on one tablet: ten pictures a page, the pages turned with the arrows,
# and the one who played last first.
set-pref PokrenuoIkada a
child add Child02 2
child add Child03 3
child add Child04 4
child add Child05 5
child add Child06 6
child add Child07 7
child add Child08 8
child add Child09 9
child add Child10 10
child add Child11 11
child add Child12 12
child add Child13 1
child add Child14 2
child add Child15 3
child add Child16 4
child add Child17 5
child add Child18 6
child add Child19 7
child add Child20 8
child add Child21 9
child add Child22 10
child add Child23 11
child add Child24 12
child add Child25 1
child add Child26 2
child add Child27 3
child add Child28 4
child add Child29 5
child add Child30 6
child add Child31 7
child add Child32 8
child add Child33 9
child add Child34 10
child add Child35 11
child add Child36 12
child add Child37 1
child add Child38 2
child add Child39 3
child add Child40 4
load-scene 1
frames 2
expect active KoIgraEkran
expect active DeteDugme9
expect inactive PrethodnaDugme
expect active SledecaDugme
expect text StranaTekst "1 / 4"
tap SledecaDugme
tap SledecaDugme
tap SledecaDugme
expect text StranaTekst "4 / 4"
expect inactive SledecaDugme
expect inactive Oznaka
child pick Child40
expect child Child40
expect active GlavniMeni
tap KoIgraDugme
expect text StranaTekst "1 / 4"
expect text Ime "Child40"
expect active Oznaka
tap SledecaDugme
expect active PrethodnaDugme
tap PrethodnaDugme
expect inactive PrethodnaDugme
back
expect active GlavniMeni
expect child Child40
# Keys reach the pictures as they reach every screen's buttons.
tap KoIgraDugme
expect active KoIgraEkran
key Tab
key Return
frames 3
expect active GlavniMeni
