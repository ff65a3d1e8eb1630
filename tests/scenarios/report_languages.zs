# The report opens in every language with the texts of its own file: the empty chart's
# note, the time axis and a line per operation. (Arabic is drawn shaped: only that it opens.)
load-scene 1
frames 2
set-pref-text jezik Engleski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "No answers in this time yet."
expect text OsaNovo "this week"
expect text RedTekst "Addition: not practised yet"
set-pref-text jezik Srpski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Još nema odgovora u ovom periodu."
expect text OsaNovo "ove nedelje"
expect text RedTekst "Sabiranje: još nije vežbano"
set-pref-text jezik Hrvatski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Još nema odgovora u ovom razdoblju."
expect text OsaNovo "ovaj tjedan"
expect text RedTekst "Zbrajanje: još nije vježbano"
set-pref-text jezik Nemacki
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "In dieser Zeit noch keine Antworten."
expect text OsaNovo "diese Woche"
expect text RedTekst "Plusrechnen: noch nicht geübt"
set-pref-text jezik Francuski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Pas encore de réponses sur cette période."
expect text OsaNovo "cette semaine"
expect text RedTekst "Addition : pas encore pratiqué"
set-pref-text jezik Spanski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Aún no hay respuestas en este periodo."
expect text OsaNovo "esta semana"
expect text RedTekst "Suma: aún sin practicar"
set-pref-text jezik Italijanski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Ancora nessuna risposta in questo periodo."
expect text OsaNovo "questa settimana"
expect text RedTekst "Addizione: non ancora praticato"
set-pref-text jezik Portugalski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Ainda não há respostas neste período."
expect text OsaNovo "esta semana"
expect text RedTekst "Adição: ainda não praticado"
set-pref-text jezik Rumunski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Încă nu sunt răspunsuri în această perioadă."
expect text OsaNovo "săptămâna asta"
expect text RedTekst "Adunare: încă neexersat"
set-pref-text jezik Holandski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Nog geen antwoorden in deze periode."
expect text OsaNovo "deze week"
expect text RedTekst "Optellen: nog niet geoefend"
set-pref-text jezik Danski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Ingen svar i denne periode endnu."
expect text OsaNovo "denne uge"
expect text RedTekst "Plus: ikke øvet endnu"
set-pref-text jezik Norveski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Ingen svar i denne perioden ennå."
expect text OsaNovo "denne uken"
expect text RedTekst "Pluss: ikke øvd ennå"
set-pref-text jezik Svedski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Inga svar under den här tiden än."
expect text OsaNovo "denna vecka"
expect text RedTekst "Addition: inte övat än"
set-pref-text jezik Finski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Tältä ajalta ei vielä ole vastauksia."
expect text OsaNovo "tällä viikolla"
expect text RedTekst "Yhteenlasku: ei vielä harjoiteltu"
set-pref-text jezik Poljski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Brak odpowiedzi w tym okresie."
expect text OsaNovo "ten tydzień"
expect text RedTekst "Dodawanie: jeszcze bez ćwiczeń"
set-pref-text jezik Ceski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Za toto období zatím žádné odpovědi."
expect text OsaNovo "tento týden"
expect text RedTekst "Sčítání: zatím necvičeno"
set-pref-text jezik Bugarski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Още няма отговори за този период."
expect text OsaNovo "тази седмица"
expect text RedTekst "Събиране: още без упражнения"
set-pref-text jezik Ruski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "За этот период ответов пока нет."
expect text OsaNovo "эта неделя"
expect text RedTekst "Сложение: ещё не занимались"
set-pref-text jezik Grcki
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Δεν υπάρχουν ακόμη απαντήσεις σε αυτό το διάστημα."
expect text OsaNovo "αυτή την εβδομάδα"
expect text RedTekst "Πρόσθεση: καμία εξάσκηση ακόμη"
set-pref-text jezik Turski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Bu sürede henüz cevap yok."
expect text OsaNovo "bu hafta"
expect text RedTekst "Toplama: henüz çalışılmadı"
set-pref-text jezik Indonezanski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Belum ada jawaban pada periode ini."
expect text OsaNovo "minggu ini"
expect text RedTekst "Penjumlahan: belum pernah berlatih"
set-pref-text jezik Malezijski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Belum ada jawapan dalam tempoh ini."
expect text OsaNovo "minggu ini"
expect text RedTekst "Tambah: belum berlatih lagi"
set-pref-text jezik Vijetnamski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "Chưa có câu trả lời trong thời gian này."
expect text OsaNovo "tuần này"
expect text RedTekst "Phép cộng: chưa luyện lần nào"
set-pref-text jezik Korejski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "이 기간에는 아직 답이 없어요."
expect text OsaNovo "이번 주"
expect text RedTekst "덧셈: 아직 연습하지 않았어요"
set-pref-text jezik Arapski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
set-pref-text jezik Tajlandski
load-scene 1
frames 3
send KontrolaSve PromeniStanje 7
frames 2
expect active IzvestajEkran
expect text PraznoTekst "ช่วง​นี้​ยัง​ไม่​มี​คำ​ตอบ"
expect text OsaNovo "สัปดาห์นี้"
expect text RedTekst "การบวก: ยังไม่ได้ฝึก"
