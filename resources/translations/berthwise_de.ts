<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Accessibility</name>
    <message>
        <source>Type the date as %1, or press Alt+Down to choose it from a calendar.</source>
        <translation>Geben Sie das Datum als %1 ein, oder drücken Sie Alt+Nach-unten, um es aus einem Kalender zu wählen.</translation>
    </message>
</context>
<context>
    <name>AdvancedCalendarPanel</name>
    <message>
        <source>Advanced Calendar</source>
        <translation>Erweiterter Kalender</translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>No database is open.</source>
        <translation>Es ist keine Datenbank geöffnet.</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <source>The daily backup of the database could not be written to %1.

%2

The program works on without it and tries again at each start; this message is not shown again until a backup has been written.</source>
        <translation>Die tägliche Sicherung der Datenbank konnte nicht in %1 geschrieben werden.

%2

Das Programm arbeitet ohne sie weiter und versucht es bei jedem Start erneut; diese Meldung erscheint erst wieder, nachdem eine Sicherung geschrieben wurde.</translation>
    </message>
    <message>
        <source>Checking the database...</source>
        <translation>Datenbank wird geprüft...</translation>
    </message>
    <message>
        <source>The database file is damaged: nothing more can be saved in it. Restore a backup with File &gt; Restore Backup.</source>
        <translation>Die Datenbankdatei ist beschädigt: Es kann nichts mehr darin gespeichert werden. Stellen Sie eine Sicherung mit Datei &gt; Sicherung wiederherstellen wieder her.</translation>
    </message>
    <message>
        <source>%1

The program stops saving changes in %2. Restore a backup with File &gt; Restore Backup.</source>
        <translation>%1

Das Programm speichert keine Änderungen mehr in %2. Stellen Sie eine Sicherung mit Datei &gt; Sicherung wiederherstellen wieder her.</translation>
    </message>
    <message>
        <source>

Would you like to restore a backup now?</source>
        <translation>

Möchten Sie jetzt eine Sicherung wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Checking the backup...</source>
        <translation>Sicherung wird geprüft...</translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Sicherung wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>

The database file is damaged. Would you like to restore a backup of it now?</source>
        <translation>

Die Datenbankdatei ist beschädigt. Möchten Sie jetzt eine Sicherung davon wiederherstellen?</translation>
    </message>
    <message>
        <source>The backup could not be restored; the database is as it was.

%1</source>
        <translation>Die Sicherung konnte nicht wiederhergestellt werden; die Datenbank ist unverändert.

%1</translation>
    </message>
    <message>
        <source>The backup has been restored. The database as it was before is kept as %1.</source>
        <translation>Die Sicherung wurde wiederhergestellt. Die Datenbank im vorherigen Zustand wird als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>This reservation book is kept on the database server %1, which every desk shares. Its backups are made and restored on the server.</source>
        <translation>Diese Buchungsdatenbank liegt auf dem Datenbankserver %1, den alle Arbeitsplätze gemeinsam nutzen. Ihre Sicherungen werden auf dem Server erstellt und wiederhergestellt.</translation>
    </message>
    <message>
        <source>Unable to open database %1

%2</source>
        <translation>Datenbank kann nicht geöffnet werden: %1

%2</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>The backups folder could not be locked.</source>
        <translation>Der Ordner der Sicherungen konnte nicht gesperrt werden.</translation>
    </message>
    <message>
        <source>Copying the database...</source>
        <translation>Datenbank wird kopiert...</translation>
    </message>
    <message>
        <source>Checking the copy...</source>
        <translation>Kopie wird geprüft...</translation>
    </message>
    <message>
        <source>The copy could not be renamed to %1.</source>
        <translation>Die Kopie konnte nicht in %1 umbenannt werden.</translation>
    </message>
    <message>
        <source>The monthly copy %1 could not be written.</source>
        <translation>Die Monatskopie %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Checking the backup...</source>
        <translation>Sicherung wird geprüft...</translation>
    </message>
    <message>
        <source>The backup %1 is damaged: %2</source>
        <translation>Die Sicherung %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>The file %1 is not a backup of this program's reservation book: %2</source>
        <translation>Die Datei %1 ist keine Sicherung der Reservierungsdatenbank dieses Programms: %2</translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Sicherung wird wiederhergestellt...</translation>
    </message>
</context>
<context>
    <name>BoatStore</name>
    <message>
        <source>The type of a boat is sail, motor or other.</source>
        <translation>Die Art eines Bootes ist Segel, Motor oder Sonstiges.</translation>
    </message>
    <message>
        <source>The length, beam and draft of a boat cannot be below 0.</source>
        <translation>Länge, Breite und Tiefgang eines Bootes können nicht unter 0 liegen.</translation>
    </message>
    <message numerus="yes">
        <source>The boat cannot be removed: %n booking(s) name it.</source>
        <translation>
            <numerusform>Das Boot kann nicht entfernt werden: %n Buchung nennt es.</numerusform>
            <numerusform>Das Boot kann nicht entfernt werden: %n Buchungen nennen es.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BookingDatesPage</name>
    <message>
        <source>Select the booking date range.</source>
        <translation>Wählen Sie den Zeitraum der Buchung.</translation>
    </message>
    <message>
        <source>Arrival Date:</source>
        <translation>Ankunftsdatum:</translation>
    </message>
    <message>
        <source>Departure Date:</source>
        <translation>Abreisedatum:</translation>
    </message>
    <message>
        <source>Booked By (your name):</source>
        <translation>Gebucht von (Ihr Name):</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>Ankunftszeit</translation>
    </message>
    <message>
        <source>Departure Time</source>
        <translation>Abreisezeit</translation>
    </message>
    <message>
        <source>Boat:</source>
        <translation>Boot:</translation>
    </message>
    <message>
        <source>Length Overall:</source>
        <translation>Länge über alles:</translation>
    </message>
    <message>
        <source>Beam:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Draft:</source>
        <translation>Tiefgang:</translation>
    </message>
    <message>
        <source>Leave empty when not known: an unknown measure never keeps a slip from the list.</source>
        <translation>Leer lassen, wenn nicht bekannt: Ein unbekanntes Maß nimmt keinen Liegeplatz aus der Liste.</translation>
    </message>
    <message>
        <source>(no boat of the customer: measures typed)</source>
        <translation>(kein Boot des Kunden: Maße eingegeben)</translation>
    </message>
    <message>
        <source>Length Overall</source>
        <translation>Länge über alles</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Tiefgang</translation>
    </message>
</context>
<context>
    <name>BookingHolds</name>
    <message>
        <source>The booking numbers could not be read.</source>
        <translation>Die Buchungsnummern konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The booking no longer exists.</source>
        <translation>Die Buchung existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Bookings %1 and %2 have the same slip confirmation number %3.</source>
        <translation>Die Buchungen %1 und %2 haben dieselbe Liegeplatz-Bestätigungsnummer %3.</translation>
    </message>
    <message>
        <source>%1 bookings have the same slip confirmation number %2, among them bookings %3 and %4.</source>
        <translation>%1 Buchungen haben dieselbe Liegeplatz-Bestätigungsnummer %2, darunter die Buchungen %3 und %4.</translation>
    </message>
</context>
<context>
    <name>BookingPageWriter</name>
    <message>
        <source>That file is the marina's database.</source>
        <translation>Diese Datei ist die Datenbank der Marina.</translation>
    </message>
</context>
<context>
    <name>BookingStepStore</name>
    <message>
        <source>The booking no longer exists.</source>
        <translation>Die Buchung existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Another reservation has just booked slip %1 for these dates.</source>
        <translation>Eine andere Reservierung hat soeben den Liegeplatz %1 für diese Daten gebucht.</translation>
    </message>
    <message>
        <source>Another reservation has just booked slips %1 for these dates.</source>
        <translation>Eine andere Reservierung hat soeben die Liegeplätze %1 für diese Daten gebucht.</translation>
    </message>
    <message>
        <source>A slip that was chosen has been removed from the marina.</source>
        <translation>Ein gewählter Liegeplatz wurde aus der Marina entfernt.</translation>
    </message>
    <message>
        <source>Nothing was saved. The list of available slips has been refreshed; please choose again.</source>
        <translation>Es wurde nichts gespeichert. Die Liste der verfügbaren Liegeplätze wurde aktualisiert; bitte wählen Sie erneut.</translation>
    </message>
    <message>
        <source>The slip confirmation number %1 is already used by booking %2.</source>
        <translation>Die Liegeplatz-Bestätigungsnummer %1 wird bereits von Buchung %2 verwendet.</translation>
    </message>
</context>
<context>
    <name>BookingText</name>
    <message>
        <source>Booking from %1 %2 to %3 %4</source>
        <translation>Buchung vom %1 %2 bis %3 %4</translation>
    </message>
    <message>
        <source>ph: %1 %2</source>
        <translation>Tel.: %1 %2</translation>
    </message>
    <message>
        <source>%1 Adults and %2 Children</source>
        <translation>%1 Erwachsene und %2 Kinder</translation>
    </message>
    <message>
        <source>Boat: %1, %2 x %3 x %4 %5</source>
        <translation>Boot: %1, %2 x %3 x %4 %5</translation>
    </message>
    <message>
        <source>Kept in a slip it does not fit: %1</source>
        <translation>In einem Liegeplatz, in den es nicht passt, mit der Begründung: %1</translation>
    </message>
    <message>
        <source>Boat: %1 x %2 x %3 %4</source>
        <translation>Boot: %1 x %2 x %3 %4</translation>
    </message>
</context>
<context>
    <name>BookingWizard</name>
    <message>
        <source>The booking could not be read.

%1</source>
        <translation>Die Buchung konnte nicht gelesen werden.

%1</translation>
    </message>
    <message>
        <source>The booking could not be saved.

%1</source>
        <translation>Die Buchung konnte nicht gespeichert werden.

%1</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Buchung</translation>
    </message>
    <message>
        <source>Booking Progress</source>
        <translation>Buchungsfortschritt</translation>
    </message>
    <message>
        <source>Step 1 - Dates</source>
        <translation>Schritt 1 - Daten</translation>
    </message>
    <message>
        <source>Step 2 - Select Slips</source>
        <translation>Schritt 2 - Liegeplätze wählen</translation>
    </message>
    <message>
        <source>Step 3 - Customer Details</source>
        <translation>Schritt 3 - Kundendaten</translation>
    </message>
    <message>
        <source>Step 4 - Confirmation</source>
        <translation>Schritt 4 - Bestätigung</translation>
    </message>
    <message>
        <source>Booking Notes</source>
        <translation>Buchungsnotizen</translation>
    </message>
    <message>
        <source>Notes for this booking.</source>
        <translation>Notizen zu dieser Buchung.</translation>
    </message>
    <message>
        <source>Select the slips for this booking. (slips highlighted in blue have been selected)</source>
        <translation>Wählen Sie die Liegeplätze für diese Buchung. (blau hervorgehobene Liegeplätze sind ausgewählt)</translation>
    </message>
    <message>
        <source>Available Slips:</source>
        <translation>Verfügbare Liegeplätze:</translation>
    </message>
    <message>
        <source>This slip has already been selected in this reservation and can not be selected again.</source>
        <translation>Dieser Liegeplatz wurde in dieser Reservierung bereits ausgewählt und kann nicht erneut ausgewählt werden.</translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>W&amp;eiter</translation>
    </message>
    <message>
        <source>Cance&amp;l Booking</source>
        <translation>Buchung &amp;abbrechen</translation>
    </message>
    <message>
        <source>The booking could not be started.

%1</source>
        <translation>Die Buchung konnte nicht begonnen werden.

%1</translation>
    </message>
    <message>
        <source>Confir&amp;m</source>
        <translation>Bes&amp;tätigen</translation>
    </message>
    <message>
        <source>The free slips could not be listed.

%1</source>
        <translation>Die freien Liegeplätze konnten nicht aufgelistet werden.

%1</translation>
    </message>
    <message>
        <source>No slips are available for the booking dates entered. Go back to the previous step and change the Arrival/Departure dates. To see what dates are available click View Calendar.</source>
        <translation>Für die eingegebenen Buchungsdaten sind keine Liegeplätze verfügbar. Gehen Sie zum vorherigen Schritt zurück und ändern Sie das Ankunfts-/Abreisedatum. Um zu sehen, welche Daten frei sind, klicken Sie auf Kalender anzeigen.</translation>
    </message>
    <message>
        <source>Another desk has just booked slip %1 for these dates; it is no longer selected.</source>
        <translation>Ein anderer Arbeitsplatz hat soeben den Liegeplatz %1 für diese Daten gebucht; er ist nicht mehr ausgewählt.</translation>
    </message>
    <message>
        <source>Another desk has just booked slips %1 for these dates; they are no longer selected.</source>
        <translation>Ein anderer Arbeitsplatz hat soeben die Liegeplätze %1 für diese Daten gebucht; sie sind nicht mehr ausgewählt.</translation>
    </message>
    <message>
        <source>Another booking was confirmed meanwhile and took slip confirmation number %1. This booking's number is %2.</source>
        <translation>Inzwischen wurde eine andere Buchung bestätigt und hat die Liegeplatz-Bestätigungsnummer %1 erhalten. Diese Buchung hat die Nummer %2.</translation>
    </message>
    <message>
        <source>Departure date must be after the Arrival date. Please change the Departure date and try again.</source>
        <translation>Das Abreisedatum muss nach dem Ankunftsdatum liegen. Bitte ändern Sie das Abreisedatum und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The booking could not be cancelled.

%1</source>
        <translation>Die Buchung konnte nicht storniert werden.

%1</translation>
    </message>
    <message>
        <source>The booking notes could not be saved.

%1</source>
        <translation>Die Buchungsnotizen konnten nicht gespeichert werden.

%1</translation>
    </message>
    <message>
        <source>Unnamed boat</source>
        <translation>Boot ohne Namen</translation>
    </message>
    <message>
        <source>Save the measures typed for this booking as a new boat of the customer, named "%1"?</source>
        <translation>Sollen die für diese Buchung eingegebenen Maße als neues Boot des Kunden mit dem Namen „%1“ gespeichert werden?</translation>
    </message>
    <message>
        <source>The insurance policy of boat %1 expires on %2, before the departure.

Confirm the booking anyway?</source>
        <translation>Die Versicherungspolice des Boots %1 läuft am %2 ab, also vor der Abreise.

Möchten Sie die Buchung trotzdem bestätigen?</translation>
    </message>
    <message>
        <source>Show all free sl&amp;ips</source>
        <translation>Alle &amp;freien Liegeplätze anzeigen</translation>
    </message>
    <message>
        <source>Lists the slips the boat does not fit too, greyed, with the reason.</source>
        <translation>Listet auch die Liegeplätze, in die das Boot nicht passt, grau und mit der Begründung.</translation>
    </message>
    <message>
        <source>%1 must be a number of at least 0, or left empty when it is not known.</source>
        <translation>%1 muss eine Zahl von mindestens 0 sein oder leer bleiben, wenn der Wert nicht bekannt ist.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Earlier</source>
        <translation>Früher</translation>
    </message>
    <message>
        <source>Earlier day</source>
        <translation>Früherer Tag</translation>
    </message>
    <message>
        <source>Starts the calendar one day earlier.</source>
        <translation>Lässt den Kalender einen Tag früher beginnen.</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Liegeplätze</translation>
    </message>
    <message>
        <source>Slip calendar</source>
        <translation>Liegeplatzkalender</translation>
    </message>
    <message>
        <source>One row a day and one column a slip. Arrow keys move from cell to cell and past the edges to other days and slips, Page Up and Page Down a page of days; Enter opens the booking of the cell.</source>
        <translation>Eine Zeile pro Tag und eine Spalte pro Liegeplatz. Die Pfeiltasten gehen von Zelle zu Zelle und über die Ränder hinaus zu anderen Tagen und Liegeplätzen, Bild auf und Bild ab um eine Seite von Tagen; die Eingabetaste öffnet die Buchung der Zelle.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Later day</source>
        <translation>Späterer Tag</translation>
    </message>
    <message>
        <source>Starts the calendar one day later.</source>
        <translation>Lässt den Kalender einen Tag später beginnen.</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Gebucht</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Vorgemerkt</translation>
    </message>
    <message>
        <source>The calendar could not be read.

%1</source>
        <translation>Der Kalender konnte nicht gelesen werden.

%1</translation>
    </message>
    <message>
        <source>Slip name %1</source>
        <translation>Liegeplatzname %1</translation>
    </message>
</context>
<context>
    <name>CalendarDateEntry</name>
    <message>
        <source>Go to date</source>
        <translation>Gehe zu Datum</translation>
    </message>
    <message>
        <source>Type the date as %1; Enter shows that day, Escape goes back.</source>
        <translation>Geben Sie das Datum als %1 ein; Eingabe zeigt diesen Tag, Escape kehrt zurück.</translation>
    </message>
</context>
<context>
    <name>CalendarWindow</name>
    <message>
        <source>No customer</source>
        <translation>Kein Kunde</translation>
    </message>
    <message>
        <source>The booking could not be read.
%1</source>
        <translation>Die Buchung konnte nicht gelesen werden.
%1</translation>
    </message>
    <message>
        <source>%1
%2 to %3 (%4 night)</source>
        <translation>%1
%2 bis %3 (%4 Nacht)</translation>
    </message>
    <message>
        <source>%1
%2 to %3 (%4 nights)</source>
        <translation>%1
%2 bis %3 (%4 Nächte)</translation>
    </message>
</context>
<context>
    <name>CalendarWindowModel</name>
    <message>
        <source>Held: a booking is being made for this slip.</source>
        <translation>Vorgemerkt: Für diesen Liegeplatz wird gerade eine Buchung erfasst.</translation>
    </message>
    <message>
        <source>%1, %2, held</source>
        <translation>%1, %2, vorgemerkt</translation>
    </message>
    <message>
        <source>%1, %2, free</source>
        <translation>%1, %2, frei</translation>
    </message>
    <message>
        <source>%1, %2, booked</source>
        <translation>%1, %2, gebucht</translation>
    </message>
    <message>
        <source>%1, %2, booked by %3</source>
        <translation>%1, %2, gebucht von %3</translation>
    </message>
</context>
<context>
    <name>ConfigWizardCommands</name>
    <message>
        <source>The slips could not be read.

%1</source>
        <translation>Die Liegeplätze konnten nicht gelesen werden.

%1</translation>
    </message>
    <message>
        <source>The configuration could not be completed.

%1</source>
        <translation>Die Konfiguration konnte nicht abgeschlossen werden.

%1</translation>
    </message>
</context>
<context>
    <name>ConfigWizardState</name>
    <message>
        <source>The slips could not be saved.

%1</source>
        <translation>Die Liegeplätze konnten nicht gespeichert werden.

%1</translation>
    </message>
    <message>
        <source>The settings could not be saved.

%1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.

%1</translation>
    </message>
</context>
<context>
    <name>ConfirmPage</name>
    <message>
        <source>Booking confirmation details.</source>
        <translation>Details der Buchungsbestätigung.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Opens a new e-mail message to the customer.</source>
        <translation>Öffnet eine neue E-Mail an den Kunden.</translation>
    </message>
</context>
<context>
    <name>CsvExporter</name>
    <message>
        <source>Exporting customers...</source>
        <translation>Kunden werden exportiert...</translation>
    </message>
    <message>
        <source>Exporting reservations...</source>
        <translation>Reservierungen werden exportiert...</translation>
    </message>
    <message>
        <source>Exporting today's reservations...</source>
        <translation>Heutige Reservierungen werden exportiert...</translation>
    </message>
</context>
<context>
    <name>CustomerBoats</name>
    <message>
        <source>Boat</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>LOA (%1)</source>
        <translation>LüA (%1)</translation>
    </message>
    <message>
        <source>Beam (%1)</source>
        <translation>Breite (%1)</translation>
    </message>
    <message>
        <source>Draft (%1)</source>
        <translation>Tiefgang (%1)</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Insurance Expiry</source>
        <translation>Ablauf der Police</translation>
    </message>
    <message>
        <source>Boats</source>
        <translation>Boote</translation>
    </message>
    <message>
        <source>Add &amp;Boat...</source>
        <translation>&amp;Boot hinzufügen...</translation>
    </message>
    <message>
        <source>C&amp;hange Boat...</source>
        <translation>Boot ä&amp;ndern...</translation>
    </message>
    <message>
        <source>Re&amp;move Boat</source>
        <translation>Boot &amp;entfernen</translation>
    </message>
    <message>
        <source>The customer's boats could not be read.

%1</source>
        <translation>Die Boote des Kunden konnten nicht gelesen werden.

%1</translation>
    </message>
    <message>
        <source>The boat could not be saved.

%1</source>
        <translation>Das Boot konnte nicht gespeichert werden.

%1</translation>
    </message>
    <message>
        <source>Remove the boat %1?</source>
        <translation>Das Boot %1 entfernen?</translation>
    </message>
    <message>
        <source>The boat could not be removed.

%1</source>
        <translation>Das Boot konnte nicht entfernt werden.

%1</translation>
    </message>
</context>
<context>
    <name>CustomerDeletePrompt</name>
    <message>
        <source>The customer could not be deleted.

%1</source>
        <translation>Der Kunde konnte nicht gelöscht werden.

%1</translation>
    </message>
    <message>
        <source>This customer has future reservations and can not be deleted. To delete this customer first delete all reservations in the future.</source>
        <translation>Dieser Kunde hat künftige Reservierungen und kann nicht gelöscht werden. Um diesen Kunden zu löschen, löschen Sie zuerst alle künftigen Reservierungen.</translation>
    </message>
    <message>
        <source>This customer has future reservations and can not be deleted. To delete this customer first delete all their future reservations.</source>
        <translation>Dieser Kunde hat künftige Reservierungen und kann nicht gelöscht werden. Um diesen Kunden zu löschen, löschen Sie zuerst alle seine künftigen Reservierungen.</translation>
    </message>
    <message>
        <source>Can not delete customer.</source>
        <translation>Kunde kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Deleting this customer will also remove all past reservations. This would affect historic reports. Are you sure you want to delete this customer?</source>
        <translation>Wenn Sie diesen Kunden löschen, werden auch alle vergangenen Reservierungen entfernt. Das wirkt sich auf frühere Berichte aus. Möchten Sie diesen Kunden wirklich löschen?</translation>
    </message>
    <message>
        <source>Confirm customer deletion.</source>
        <translation>Löschen des Kunden bestätigen.</translation>
    </message>
</context>
<context>
    <name>CustomerGrid</name>
    <message>
        <source>Customers</source>
        <translation>Kunden</translation>
    </message>
</context>
<context>
    <name>CustomerPanel</name>
    <message>
        <source>Customers</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>The customer list could not be read.

%1</source>
        <translation>Die Kundenliste konnte nicht gelesen werden.

%1</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>Kunde hinzufügen</translation>
    </message>
    <message>
        <source>View/Edit Customer</source>
        <translation>Kunde anzeigen/bearbeiten</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>Kunde löschen</translation>
    </message>
</context>
<context>
    <name>CustomerStepPage</name>
    <message>
        <source>Yacht Club Member:</source>
        <translation>Yachtclub-Mitglied:</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Enter your customer's details.</source>
        <translation>Geben Sie die Daten Ihres Kunden ein.</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Business Name:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Boat Name:</source>
        <translation>Bootsname:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Bundesland:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>No Adults:</source>
        <translation>Anz. Erwachsene:</translation>
    </message>
    <message>
        <source>No Children:</source>
        <translation>Anz. Kinder:</translation>
    </message>
    <message>
        <source>Slip Confirmation No.</source>
        <translation>Liegeplatz-Bestätigungsnr.</translation>
    </message>
    <message>
        <source>Guest Confirmation No.</source>
        <translation>Gast-Bestätigungsnr.</translation>
    </message>
    <message>
        <source>Power Requirements:</source>
        <translation>Strombedarf:</translation>
    </message>
    <message>
        <source>Address, second line</source>
        <translation>Adresse, zweite Zeile</translation>
    </message>
</context>
<context>
    <name>CustomerTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The database is read-only</source>
        <translation>Die Datenbank ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The file is damaged: %1</source>
        <translation>Die Datei ist beschädigt: %1</translation>
    </message>
    <message>
        <source>The command was stopped by an earlier failure; nothing was saved.</source>
        <translation>Der Befehl wurde durch einen früheren Fehler abgebrochen; es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>Die Tabelle %1 fehlt.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>%1: it can be looked at, but nothing can be saved in %2.</source>
        <translation>%1: Sie kann angesehen werden, aber in %2 kann nichts gespeichert werden.</translation>
    </message>
    <message>
        <source>The expired holds could not be removed: %1</source>
        <translation>Die abgelaufenen Vormerkungen konnten nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>The database already holds the program's tables.</source>
        <translation>Die Datenbank enthält bereits die Tabellen des Programms.</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>Die Datei existiert bereits.</translation>
    </message>
    <message>
        <source>The connection to the server was lost. The program connects again by itself as soon as the server answers; what you typed stays as it is.</source>
        <translation>Die Verbindung zum Server wurde unterbrochen. Das Programm verbindet sich von selbst wieder, sobald der Server antwortet; Ihre Eingaben bleiben erhalten.</translation>
    </message>
    <message>
        <source>A statement of the transaction failed.</source>
        <translation>Eine Anweisung der Transaktion ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>DatabaseEngine</name>
    <message>
        <source>The database is busy: another copy of the program is saving to it. Nothing was changed; please try again.</source>
        <translation>Die Datenbank ist belegt: Eine andere Kopie des Programms speichert gerade darin. Es wurde nichts geändert; bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The connection cannot be made again.</source>
        <translation>Die Verbindung kann nicht wiederhergestellt werden.</translation>
    </message>
</context>
<context>
    <name>DatabaseLocation</name>
    <message>
        <source>The empty database %1 that comes with the program is missing; install the program again.</source>
        <translation>Die leere Datenbank %1, die mit dem Programm geliefert wird, fehlt; installieren Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The empty database could not be copied to %1: %2.</source>
        <translation>Die leere Datenbank konnte nicht nach %1 kopiert werden: %2.</translation>
    </message>
    <message>
        <source>The empty database could not be put in place as %1.</source>
        <translation>Die leere Datenbank konnte nicht als %1 abgelegt werden.</translation>
    </message>
    <message>
        <source>Welcome. Your marina's bookings, customers and slips will be kept in a new, empty database:

%1

Copy this file with your other backups. To keep the database in another folder, move db.mdb there and set DBPath in Moorwell.conf, the settings file of this desk:

%2</source>
        <translation>Willkommen. Die Buchungen, Kunden und Liegeplätze Ihrer Marina werden in einer neuen, leeren Datenbank gespeichert:

%1

Sichern Sie diese Datei zusammen mit Ihren anderen Sicherungen. Um die Datenbank in einem anderen Ordner zu führen, verschieben Sie db.mdb dorthin und setzen Sie DBPath in Moorwell.conf, der Einstellungsdatei dieses Arbeitsplatzes:

%2</translation>
    </message>
</context>
<context>
    <name>DatabaseStart</name>
    <message>
        <source>Unable to make the database %1

%2</source>
        <translation>Die Datenbank kann nicht angelegt werden: %1

%2</translation>
    </message>
</context>
<context>
    <name>DateProcedures</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Text documents (*.txt)</source>
        <translation>Textdokumente (*.txt)</translation>
    </message>
    <message>
        <source>Export Customers</source>
        <translation>Kunden exportieren</translation>
    </message>
    <message>
        <source>Export Reservations</source>
        <translation>Reservierungen exportieren</translation>
    </message>
    <message>
        <source>Export Today's Reservations</source>
        <translation>Heutige Reservierungen exportieren</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>That file is the marina's database.</source>
        <translation>Diese Datei ist die Datenbank der Marina.</translation>
    </message>
    <message>
        <source>Unable to write to file %1.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>FitReasonDialog</name>
    <message>
        <source>Boat Does Not Fit</source>
        <translation>Boot passt nicht</translation>
    </message>
    <message>
        <source>The boat does not fit these slips:
%1

Why is it booked there anyway? The reason is kept with the booking.</source>
        <translation>Das Boot passt nicht in diese Liegeplätze:
%1

Warum wird es trotzdem dort gebucht? Die Begründung wird mit der Buchung gespeichert.</translation>
    </message>
    <message>
        <source>&amp;Reason:</source>
        <translation>&amp;Begründung:</translation>
    </message>
</context>
<context>
    <name>FormAddress</name>
    <message>
        <source>The form address "%1" cannot be used. The booking page takes only a web address beginning with http:// or https://, or an e-mail address beginning with mailto:.</source>
        <translation>Die Formularadresse „%1“ kann nicht verwendet werden. Die Buchungsseite akzeptiert nur eine Webadresse, die mit http:// oder https:// beginnt, oder eine E-Mail-Adresse, die mit mailto: beginnt.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help pages</source>
        <translation>Hilfeseiten</translation>
    </message>
    <message>
        <source>Press Enter to open a page.</source>
        <translation>Drücken Sie die Eingabetaste, um eine Seite zu öffnen.</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Hilfe durchsuchen</translation>
    </message>
    <message>
        <source>The pages holding the word are listed below.</source>
        <translation>Die Seiten, die das Wort enthalten, werden unten aufgeführt.</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Gefundene Seiten</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
</context>
<context>
    <name>MailListWizard</name>
    <message>
        <source>Email Mailing List Wizard</source>
        <translation>Mailinglisten-Assistent</translation>
    </message>
</context>
<context>
    <name>MailingList</name>
    <message>
        <source>Writing the mailing list...</source>
        <translation>Mailingliste wird geschrieben...</translation>
    </message>
</context>
<context>
    <name>MarinaCopy</name>
    <message>
        <source>Checking the file...</source>
        <translation>Datei wird geprüft...</translation>
    </message>
    <message>
        <source>Copying the %1 table...</source>
        <translation>Tabelle %1 wird kopiert...</translation>
    </message>
    <message>
        <source>Saving the copy...</source>
        <translation>Kopie wird gespeichert...</translation>
    </message>
</context>
<context>
    <name>MarinaSettings</name>
    <message>
        <source>There is no marina setting called "%1". The settings are: %2.</source>
        <translation>Es gibt keine Marina-Einstellung namens „%1“. Die Einstellungen sind: %2.</translation>
    </message>
    <message>
        <source>The cost per night must be an amount of 0 or more, such as 110 or 45.50.</source>
        <translation>Der Preis pro Nacht muss ein Betrag von 0 oder mehr sein, etwa 110 oder 45.50.</translation>
    </message>
    <message>
        <source>The sales tax percentage must be a number of 0 or more, such as 10 or 17.5.</source>
        <translation>Der Steuersatz muss eine Zahl von 0 oder mehr sein, etwa 10 oder 17.5.</translation>
    </message>
    <message>
        <source>The %1 must be a time of day, such as 9:00 AM or 14:00.</source>
        <translation>Die %1 muss eine Uhrzeit sein, etwa 9:00 AM oder 14:00.</translation>
    </message>
    <message>
        <source>check-in time</source>
        <translation>Ankunftszeit</translation>
    </message>
    <message>
        <source>check-out time</source>
        <translation>Abreisezeit</translation>
    </message>
    <message>
        <source>The longest stay must be a whole number of nights above 0.</source>
        <translation>Der längste Aufenthalt muss eine ganze Zahl von Nächten über 0 sein.</translation>
    </message>
    <message>
        <source>The hold must be a whole number of minutes above 0.</source>
        <translation>Die Reservierungsfrist muss eine ganze Zahl von Minuten über 0 sein.</translation>
    </message>
    <message>
        <source>Post Code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>ZIP-Code</translation>
    </message>
    <message>
        <source>The unit of sizes must be ft or m.</source>
        <translation>Die Maßeinheit muss ft oder m sein.</translation>
    </message>
    <message>
        <source>The allowances of the fit of a boat must be numbers of 0 or more, such as 0.5.</source>
        <translation>Die Zugaben für die Passform eines Bootes müssen Zahlen von 0 oder mehr sein, etwa 0.5.</translation>
    </message>
    <message>
        <source>The unit of sizes changes only together with every size stored in the book.</source>
        <translation>Die Maßeinheit ändert sich nur zusammen mit allen in der Datenbank gespeicherten Maßen.</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
</context>
<context>
    <name>NoLongerFit</name>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Too long: LOA %1, slip length %2 with %3 overhang</source>
        <translation>Zu lang: LüA %1, Länge des Liegeplatzes %2 mit %3 Überhang</translation>
    </message>
    <message>
        <source>Too wide: beam %1, slip width %2 less %3 side clearance</source>
        <translation>Zu breit: Breite %1, Breite des Liegeplatzes %2 abzüglich %3 seitlichem Abstand</translation>
    </message>
    <message>
        <source>Too deep: draft %1, depth %2 less %3 keel clearance</source>
        <translation>Zu tief: Tiefgang %1, Wassertiefe %2 abzüglich %3 Wasser unter dem Kiel</translation>
    </message>
    <message>
        <source>Does not fit</source>
        <translation>Passt nicht</translation>
    </message>
</context>
<context>
    <name>OkCancelRow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Automatically Select</source>
        <translation>Automatisch wählen</translation>
    </message>
    <message>
        <source>Upper Tray</source>
        <translation>Oberes Fach</translation>
    </message>
    <message>
        <source>Lower Tray</source>
        <translation>Unteres Fach</translation>
    </message>
    <message>
        <source>Middle Tray</source>
        <translation>Mittleres Fach</translation>
    </message>
    <message>
        <source>Manual Feed</source>
        <translation>Manuelle Zufuhr</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Umschlag</translation>
    </message>
    <message>
        <source>Envelope, Manual Feed</source>
        <translation>Umschlag, manuelle Zufuhr</translation>
    </message>
    <message>
        <source>Tractor Feed</source>
        <translation>Traktorzufuhr</translation>
    </message>
    <message>
        <source>Small Format</source>
        <translation>Kleinformat</translation>
    </message>
    <message>
        <source>Large Format</source>
        <translation>Großformat</translation>
    </message>
    <message>
        <source>Large Capacity</source>
        <translation>Großraumfach</translation>
    </message>
    <message>
        <source>Cassette</source>
        <translation>Kassette</translation>
    </message>
    <message>
        <source>Form Source</source>
        <translation>Formularzufuhr</translation>
    </message>
    <message>
        <source>Tray %1</source>
        <translation>Fach %1</translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>The fully flexible and easy to use reservation system.</source>
        <translation>Das völlig flexible und einfach zu bedienende Reservierungssystem.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
</context>
<context>
    <name>RegionalSettings</name>
    <message>
        <source>metres</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>Fuß</translation>
    </message>
</context>
<context>
    <name>ReportStatistics</name>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>ReportsPanel</name>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>&lt;&lt; Expand</source>
        <translation>&lt;&lt; Erweitern</translation>
    </message>
    <message>
        <source>View Graph:</source>
        <translation>Diagramm anzeigen:</translation>
    </message>
    <message>
        <source>Graph Style:</source>
        <translation>Diagrammstil:</translation>
    </message>
    <message>
        <source>Reservation graph</source>
        <translation>Reservierungsdiagramm</translation>
    </message>
    <message>
        <source>The graph chosen under View Graph; its figures are in the statistics beside it.</source>
        <translation>Das unter „Diagramm anzeigen“ gewählte Diagramm; seine Zahlen stehen in der Statistik daneben.</translation>
    </message>
    <message>
        <source>The statistics could not be read: %1</source>
        <translation>Die Statistik konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The graph could not be read: %1</source>
        <translation>Das Diagramm konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Shrink &gt;&gt;</source>
        <translation>Verkleinern &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>ReservationChart</name>
    <message>
        <source>3D Bar</source>
        <translation>3D-Balken</translation>
    </message>
    <message>
        <source>2D Bar</source>
        <translation>2D-Balken</translation>
    </message>
    <message>
        <source>3D Line</source>
        <translation>3D-Linie</translation>
    </message>
    <message>
        <source>2D Line</source>
        <translation>2D-Linie</translation>
    </message>
    <message>
        <source>3D Area</source>
        <translation>3D-Fläche</translation>
    </message>
    <message>
        <source>2D Area</source>
        <translation>2D-Fläche</translation>
    </message>
    <message>
        <source>3D Step</source>
        <translation>3D-Stufen</translation>
    </message>
    <message>
        <source>2D Step</source>
        <translation>2D-Stufen</translation>
    </message>
</context>
<context>
    <name>ReservationGraph</name>
    <message>
        <source>Reservations this month</source>
        <translation>Reservierungen in diesem Monat</translation>
    </message>
    <message>
        <source>Reservations per month</source>
        <translation>Reservierungen pro Monat</translation>
    </message>
    <message>
        <source>There is no graph %1.</source>
        <translation>Es gibt kein Diagramm %1.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>The columns of the table %1 could not be read: %2</source>
        <translation>Die Spalten der Tabelle %1 konnten nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The column %1 of the table %2 is missing.</source>
        <translation>Die Spalte %1 der Tabelle %2 fehlt.</translation>
    </message>
</context>
<context>
    <name>SchemaUpgrade</name>
    <message>
        <source>The table formatversion holds no version.</source>
        <translation>Die Tabelle formatversion enthält keine Version.</translation>
    </message>
    <message>
        <source>The book could not be brought up to date: %1</source>
        <translation>Die Datenbank konnte nicht aktualisiert werden: %1</translation>
    </message>
    <message>
        <source>no copy of the file could be kept first: %1</source>
        <translation>zuvor konnte keine Kopie der Datei angelegt werden: %1</translation>
    </message>
    <message>
        <source>The book at %1 is in format version %2; this program needs version %3. An administrator brings it up to date with: berthwise-admin upgrade %1</source>
        <translation>Die Datenbank unter %1 hat die Formatversion %2; dieses Programm benötigt Version %3. Ein Administrator aktualisiert sie mit: berthwise-admin upgrade %1</translation>
    </message>
    <message>
        <source>The book is in format version %1, newer than this program (version %2): it can be looked at, but nothing can be saved until the program is updated.</source>
        <translation>Die Datenbank hat die Formatversion %1 und ist neuer als dieses Programm (Version %2): Sie kann angesehen werden, aber es kann nichts gespeichert werden, bis das Programm aktualisiert ist.</translation>
    </message>
    <message>
        <source>More records break these rules than are listed here.</source>
        <translation>Weitere Datensätze verletzen diese Regeln, als hier aufgeführt sind.</translation>
    </message>
    <message>
        <source>Slip link %1 names booking %2, which does not exist.</source>
        <translation>Die Liegeplatz-Verknüpfung %1 verweist auf die Buchung %2, die nicht existiert.</translation>
    </message>
    <message>
        <source>Booking %1 is linked to slip %2, which does not exist.</source>
        <translation>Die Buchung %1 ist mit dem Liegeplatz %2 verknüpft, der nicht existiert.</translation>
    </message>
    <message>
        <source>Slip %1 is booked twice: bookings %2 and %3 overlap.</source>
        <translation>Der Liegeplatz %1 ist doppelt gebucht: Die Buchungen %2 und %3 überschneiden sich.</translation>
    </message>
</context>
<context>
    <name>ServerEngine</name>
    <message>
        <source>The address is not of the form postgresql://user@host/database.</source>
        <translation>Die Adresse hat nicht die Form postgresql://user@host/database.</translation>
    </message>
    <message>
        <source>The address names the option "%1", which the program does not pass to the server.</source>
        <translation>Die Adresse nennt die Option „%1“, die das Programm nicht an den Server weitergibt.</translation>
    </message>
    <message>
        <source>The value of the option "%1" holds a character the program cannot pass to the server.</source>
        <translation>Der Wert der Option „%1“ enthält ein Zeichen, das das Programm nicht an den Server weitergeben kann.</translation>
    </message>
    <message>
        <source>The address holds a password. Remove it from the settings and keep it in the file ~/.pgpass (or PGPASSWORD) instead.</source>
        <translation>Die Adresse enthält ein Passwort. Entfernen Sie es aus den Einstellungen und hinterlegen Sie es stattdessen in der Datei ~/.pgpass (oder PGPASSWORD).</translation>
    </message>
    <message>
        <source>The PostgreSQL driver of Qt is not installed.</source>
        <translation>Der PostgreSQL-Treiber von Qt ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>es ist keine Textdatei</translation>
    </message>
    <message>
        <source>line %1 is neither a [section], a key=value entry nor a comment</source>
        <translation>Zeile %1 ist weder ein [Abschnitt] noch ein Eintrag Schlüssel=Wert noch ein Kommentar</translation>
    </message>
</context>
<context>
    <name>ShownForms</name>
    <message>
        <source>h:mm AP</source>
        <comment>a time of day on screen, as a QTime pattern</comment>
        <translation>HH:mm</translation>
    </message>
</context>
<context>
    <name>SimpleCalendarDay</name>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>No name entered</source>
        <translation>Kein Name eingegeben</translation>
    </message>
    <message>
        <source>No reservations exist for this date</source>
        <translation>Für dieses Datum gibt es keine Reservierungen</translation>
    </message>
</context>
<context>
    <name>SimpleCalendarModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Slip(s)</source>
        <translation>Plätze</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>Ankunftszeit</translation>
    </message>
    <message>
        <source>Departure Time</source>
        <translation>Abreisezeit</translation>
    </message>
</context>
<context>
    <name>SimpleCalendarPanel</name>
    <message>
        <source>Simple Calendar</source>
        <translation>Einfacher Kalender</translation>
    </message>
    <message>
        <source>View the arrivals and departures on the selected date.</source>
        <translation>Zeigt die Ankünfte und Abreisen am gewählten Datum.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Reservation list:</source>
        <translation>Reservierungsliste:</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Sortieren nach:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Liegeplatz</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Enter shows the summary of the selected reservation.</source>
        <translation>Die Eingabetaste zeigt die Übersicht der gewählten Reservierung.</translation>
    </message>
    <message>
        <source>Add Reservation</source>
        <translation>Reservierung hinzufügen</translation>
    </message>
    <message>
        <source>Edit Reservation</source>
        <translation>Reservierung bearbeiten</translation>
    </message>
    <message>
        <source>Show Summary</source>
        <translation>Übersicht anzeigen</translation>
    </message>
    <message>
        <source>Display details of the selected booking.</source>
        <translation>Zeigt die Details der gewählten Buchung.</translation>
    </message>
    <message>
        <source>Cancel Reservation</source>
        <translation>Reservierung stornieren</translation>
    </message>
    <message>
        <source>The reservations of this date could not be read.

%1</source>
        <translation>Die Reservierungen dieses Datums konnten nicht gelesen werden.

%1</translation>
    </message>
    <message>
        <source>Calendar, %1</source>
        <translation>Kalender, %1</translation>
    </message>
    <message>
        <source>Arrow keys choose the day; its reservations are listed beside the calendar.</source>
        <translation>Die Pfeiltasten wählen den Tag; seine Reservierungen stehen neben dem Kalender.</translation>
    </message>
    <message>
        <source>No reservation has been selected. Select a reservation from the Reservation List and try again.</source>
        <translation>Es wurde keine Reservierung ausgewählt. Wählen Sie eine Reservierung aus der Reservierungsliste und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel this booking?</source>
        <translation>Möchten Sie diese Buchung wirklich stornieren?</translation>
    </message>
</context>
<context>
    <name>SizeUnitFields</name>
    <message>
        <source>&amp;Unit of sizes:</source>
        <translation>&amp;Maßeinheit:</translation>
    </message>
    <message>
        <source>Over&amp;hang allowed:</source>
        <translation>Erlaubter Über&amp;hang:</translation>
    </message>
    <message>
        <source>How far a boat may stick out past the slip's length.</source>
        <translation>Wie weit ein Boot über die Länge des Liegeplatzes hinausragen darf.</translation>
    </message>
    <message>
        <source>Si&amp;de clearance:</source>
        <translation>&amp;Seitlicher Abstand:</translation>
    </message>
    <message>
        <source>The room a boat must leave in the slip's width, both sides together.</source>
        <translation>Der Platz, den ein Boot in der Breite des Liegeplatzes frei lassen muss, beide Seiten zusammen.</translation>
    </message>
    <message>
        <source>Kee&amp;l clearance:</source>
        <translation>Wasser unter dem K&amp;iel:</translation>
    </message>
    <message>
        <source>The water a boat must keep under its keel at low water.</source>
        <translation>Das Wasser, das ein Boot bei Niedrigwasser unter dem Kiel behalten muss.</translation>
    </message>
    <message>
        <source>All sizes are converted from %1 to %2: the length, width and depth of every slip, the measures of every boat and the allowances. Change the unit of sizes?</source>
        <translation>Alle Maße werden von %1 in %2 umgerechnet: Länge, Breite und Tiefe jedes Liegeplatzes, die Maße jedes Boots und die Zugaben. Maßeinheit ändern?</translation>
    </message>
</context>
<context>
    <name>SlipConfiguration</name>
    <message>
        <source>The bookings of a removed slip could not be read.</source>
        <translation>Die Buchungen eines entfernten Liegeplatzes konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>A booking of a removed slip could not be deleted.</source>
        <translation>Eine Buchung eines entfernten Liegeplatzes konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>A removed slip could not be deleted.</source>
        <translation>Ein entfernter Liegeplatz konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The new slip %1 could not be added.</source>
        <translation>Der neue Liegeplatz %1 konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The slips could not be saved.</source>
        <translation>Die Liegeplätze konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The slips could not be read.</source>
        <translation>Die Liegeplätze konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>A customer of a removed booking could not be deleted.</source>
        <translation>Ein Kunde einer entfernten Buchung konnte nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>SlipEntryControls</name>
    <message>
        <source>Slip name:</source>
        <translation>Liegeplatzname:</translation>
    </message>
    <message>
        <source>Rail Slip:</source>
        <translation>Slipanlage:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Strom:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Available Slips:</source>
        <translation>Verfügbare Liegeplätze:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Length must be a valid number. Please change the length to a valid number to continue.</source>
        <translation>Die Länge muss eine gültige Zahl sein. Bitte geben Sie eine gültige Zahl als Länge ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>Width must be a valid number. Please change the width to a valid number to continue.</source>
        <translation>Die Breite muss eine gültige Zahl sein. Bitte geben Sie eine gültige Zahl als Breite ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>Depth at low water:</source>
        <translation>Wassertiefe bei Niedrigwasser:</translation>
    </message>
    <message>
        <source>Leave empty when the depth is not known.</source>
        <translation>Lassen Sie das Feld leer, wenn die Tiefe nicht bekannt ist.</translation>
    </message>
    <message>
        <source>Depth must be a number of 0 or more, or empty when it is not known. Please change the depth to continue.</source>
        <translation>Die Tiefe muss eine Zahl von 0 oder mehr sein, oder leer, wenn sie nicht bekannt ist. Bitte ändern Sie die Tiefe, um fortzufahren.</translation>
    </message>
</context>
<context>
    <name>SlipGridModel</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, ausgewählt</translation>
    </message>
    <message>
        <source>%1, not selected</source>
        <translation>%1, nicht ausgewählt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Rail Slip</source>
        <translation>Slipanlage</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>too long</source>
        <translation>zu lang</translation>
    </message>
    <message>
        <source>too wide</source>
        <translation>zu breit</translation>
    </message>
    <message>
        <source>too shallow</source>
        <translation>zu flach</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Passt</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The settings file %1 cannot be read: %2.

The program cannot tell which database to open without it and will close. Mend the file, or remove it to start afresh, and start the program again.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2.

Ohne sie weiß das Programm nicht, welche Datenbank es öffnen soll, und wird beendet. Reparieren Sie die Datei oder entfernen Sie sie, um neu zu beginnen, und starten Sie das Programm erneut.</translation>
    </message>
</context>
<context>
    <name>StatisticsFrame</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Capacity Now:</source>
        <translation>Aktuelle Auslastung:</translation>
    </message>
    <message>
        <source>Total reservations today:</source>
        <translation>Reservierungen heute gesamt:</translation>
    </message>
    <message>
        <source>Most reservations on:</source>
        <translation>Meiste Reservierungen am:</translation>
    </message>
    <message>
        <source>Least reservations on:</source>
        <translation>Wenigste Reservierungen am:</translation>
    </message>
    <message>
        <source>Most recurring customer:</source>
        <translation>Häufigster Kunde:</translation>
    </message>
    <message>
        <source>Most popular month:</source>
        <translation>Beliebtester Monat:</translation>
    </message>
    <message>
        <source>Least popular month:</source>
        <translation>Am wenigsten gefragter Monat:</translation>
    </message>
    <message>
        <source>Reservations this month:</source>
        <translation>Reservierungen in diesem Monat:</translation>
    </message>
    <message>
        <source>Reservations this month YTD:</source>
        <translation>Reservierungen dieser Monat im Vorjahr:</translation>
    </message>
    <message>
        <source>Most customers on:</source>
        <translation>Meiste Kunden am:</translation>
    </message>
    <message>
        <source>Least customers on:</source>
        <translation>Wenigste Kunden am:</translation>
    </message>
    <message>
        <source>Total reservations:</source>
        <translation>Reservierungen gesamt:</translation>
    </message>
    <message>
        <source>Guests this week</source>
        <translation>Gäste diese Woche</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Wird berechnet...</translation>
    </message>
</context>
<context>
    <name>StayLimit</name>
    <message>
        <source>This stay is %1 nights long, longer than the %2 nights a stay may last. Please check the Arrival and Departure dates.

Do you want to keep a stay this long?</source>
        <translation>Dieser Aufenthalt dauert %1 Nächte und damit länger als die %2 Nächte, die ein Aufenthalt dauern darf. Bitte prüfen Sie das Ankunfts- und das Abreisedatum.

Möchten Sie einen so langen Aufenthalt beibehalten?</translation>
    </message>
</context>
<context>
    <name>SystemInfoViewer</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>TerminalProgress</name>
    <message>
        <source>Working...</source>
        <translation>In Arbeit...</translation>
    </message>
</context>
<context>
    <name>TipBook</name>
    <message>
        <source>That the %1 file was not found? 

Create a text file named %1 using NotePad with 1 tip per line. Then place it in the same directory as the application. </source>
        <translation>Dass die Datei %1 nicht gefunden wurde? 

Legen Sie mit einem Texteditor eine Textdatei namens %1 mit einem Tipp pro Zeile an. Legen Sie sie dann in dasselbe Verzeichnis wie das Programm. </translation>
    </message>
</context>
<context>
    <name>ValueRules</name>
    <message>
        <source>an arrival</source>
        <translation>die Ankunft</translation>
    </message>
    <message>
        <source>a departure</source>
        <translation>die Abreise</translation>
    </message>
    <message>
        <source>a number of adults</source>
        <translation>die Anzahl der Erwachsenen</translation>
    </message>
    <message>
        <source>a number of children</source>
        <translation>die Anzahl der Kinder</translation>
    </message>
    <message>
        <source>a cost per night</source>
        <translation>den Preis pro Nacht</translation>
    </message>
    <message>
        <source>other charges</source>
        <translation>die sonstigen Kosten</translation>
    </message>
    <message>
        <source>a sales tax</source>
        <translation>die Umsatzsteuer</translation>
    </message>
    <message>
        <source>a total payable</source>
        <translation>den zu zahlenden Gesamtbetrag</translation>
    </message>
    <message>
        <source>an amount paid</source>
        <translation>den gezahlten Betrag</translation>
    </message>
    <message>
        <source>a submission date</source>
        <translation>das Eingangsdatum</translation>
    </message>
    <message>
        <source>a length</source>
        <translation>die Länge</translation>
    </message>
    <message>
        <source>a width</source>
        <translation>die Breite</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Buchung</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Liegeplatz</translation>
    </message>
    <message>
        <source>%1 %2 has %3 that is no date: %4.</source>
        <translation>%1 %2: %3 ist kein gültiges Datum: %4.</translation>
    </message>
    <message>
        <source>%1 %2 has %3 below zero: %4.</source>
        <translation>%1 %2: negativer Wert für %3: %4.</translation>
    </message>
</context>
<context>
    <name>WebBookingWizard</name>
    <message>
        <source>The web booking settings could not be read.

%1</source>
        <translation>Die Einstellungen der Web-Buchungen konnten nicht gelesen werden.

%1</translation>
    </message>
    <message>
        <source>The web booking settings could not be saved.

%1</source>
        <translation>Die Einstellungen der Web-Buchungen konnten nicht gespeichert werden.

%1</translation>
    </message>
</context>
<context>
    <name>WebCommands</name>
    <message>
        <source>Would you like to create a booking web page now?</source>
        <translation>Möchten Sie jetzt eine Buchungs-Webseite erstellen?</translation>
    </message>
    <message>
        <source>The web booking settings could not be read.

%1</source>
        <translation>Die Einstellungen der Web-Buchungen konnten nicht gelesen werden.

%1</translation>
    </message>
    <message>
        <source>%1

Nothing was written. Choose another address with Configure Web Bookings.</source>
        <translation>%1

Es wurde nichts geschrieben. Wählen Sie mit „Web-Buchungen konfigurieren“ eine andere Adresse.</translation>
    </message>
    <message>
        <source>Unable to write to file %1.

%2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden.

%2</translation>
    </message>
</context>
<context>
    <name>WebProvider</name>
    <message>
        <source>Response-o-Matic (default)</source>
        <translation>Response-o-Matic (Standard)</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminformationen...</translation>
    </message>
</context>
<context>
    <name>frmBoat</name>
    <message>
        <source>Boat</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>Sail</source>
        <translation>Segel</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>&amp;Policy expires:</source>
        <translation>Ablauf der &amp;Police:</translation>
    </message>
    <message>
        <source>Policy expiry</source>
        <translation>Ablauf der Police</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <source>&amp;Length overall:</source>
        <translation>&amp;Länge über alles:</translation>
    </message>
    <message>
        <source>&amp;Beam:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Draft:</source>
        <translation>Tie&amp;fgang:</translation>
    </message>
    <message>
        <source>&amp;Registration:</source>
        <translation>&amp;Kennzeichen:</translation>
    </message>
    <message>
        <source>&amp;Insurance company:</source>
        <translation>&amp;Versicherung:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>Noti&amp;zen:</translation>
    </message>
    <message>
        <source>Please enter the boat's name.</source>
        <translation>Bitte geben Sie den Namen des Bootes ein.</translation>
    </message>
    <message>
        <source>Please enter the length, beam and draft as numbers of 0 or more, or leave them empty.</source>
        <translation>Bitte geben Sie Länge, Breite und Tiefgang als Zahlen von 0 oder mehr ein, oder lassen Sie sie leer.</translation>
    </message>
</context>
<context>
    <name>frmBookingSummary</name>
    <message>
        <source>Reservation Summary</source>
        <translation>Reservierungsübersicht</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Opens a new e-mail message to the customer.</source>
        <translation>Öffnet eine neue E-Mail an den Kunden.</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Notes for this booking.</source>
        <translation>Notizen zu dieser Buchung.</translation>
    </message>
    <message>
        <source>&amp;Edit Booking</source>
        <translation>Buchung &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Cancel Booking</source>
        <translation>Buchung s&amp;tornieren</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The booking could not be read.

%1</source>
        <translation>Die Buchung konnte nicht gelesen werden.

%1</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel this booking?</source>
        <translation>Möchten Sie diese Buchung wirklich stornieren?</translation>
    </message>
</context>
<context>
    <name>frmConfigSlips</name>
    <message>
        <source>Configure Slips</source>
        <translation>Liegeplätze konfigurieren</translation>
    </message>
    <message>
        <source>Configure the slips that should be available for booking.</source>
        <translation>Konfigurieren Sie die Liegeplätze, die für Buchungen verfügbar sein sollen.</translation>
    </message>
    <message>
        <source>The slips could not be read.

%1</source>
        <translation>Die Liegeplätze konnten nicht gelesen werden.

%1</translation>
    </message>
    <message>
        <source>%1 (is booked)</source>
        <translation>%1 (ist gebucht)</translation>
    </message>
    <message>
        <source>This slip is currently in use by one or more bookings, deleting it will also delete those bookings. Delete slip?</source>
        <translation>Dieser Liegeplatz wird derzeit von einer oder mehreren Buchungen verwendet; wenn Sie ihn löschen, werden auch diese Buchungen gelöscht. Liegeplatz löschen?</translation>
    </message>
    <message>
        <source>Confirm Delete?</source>
        <translation>Löschen bestätigen?</translation>
    </message>
</context>
<context>
    <name>frmCustomer</name>
    <message>
        <source>Customer Details</source>
        <translation>Kundendaten</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Opens a new e-mail message to the customer.</source>
        <translation>Öffnet eine neue E-Mail an den Kunden.</translation>
    </message>
    <message>
        <source>Yacht Club Member</source>
        <translation>Yachtclub-Mitglied</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Business Name:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Boat Name:</source>
        <translation>Bootsname:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Address, second line</source>
        <translation>Adresse, zweite Zeile</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Bundesland:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Post Code:</source>
        <translation>PLZ:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>The customer could not be read.

%1</source>
        <translation>Der Kunde konnte nicht gelesen werden.

%1</translation>
    </message>
    <message>
        <source>The customer could not be saved.

%1</source>
        <translation>Der Kunde konnte nicht gespeichert werden.

%1</translation>
    </message>
    <message>
        <source>Boats</source>
        <translation>Boote</translation>
    </message>
</context>
<context>
    <name>frmFindBooking</name>
    <message>
        <source>Find Booking</source>
        <translation>Buchung suchen</translation>
    </message>
    <message>
        <source>Arriving on:</source>
        <translation>Ankunft am:</translation>
    </message>
    <message>
        <source>Departing on:</source>
        <translation>Abreise am:</translation>
    </message>
    <message>
        <source>Search by arrival date</source>
        <translation>Nach Ankunftsdatum suchen</translation>
    </message>
    <message>
        <source>Search by departure date</source>
        <translation>Nach Abreisedatum suchen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Arriving</source>
        <translation>Ankunft</translation>
    </message>
    <message>
        <source>Departing</source>
        <translation>Abreise</translation>
    </message>
    <message>
        <source>Bookings found</source>
        <translation>Gefundene Buchungen</translation>
    </message>
    <message>
        <source>Enter opens the selected booking.</source>
        <translation>Die Eingabetaste öffnet die gewählte Buchung.</translation>
    </message>
    <message>
        <source>Total matches:</source>
        <translation>Treffer insgesamt:</translation>
    </message>
    <message>
        <source>&amp;Start Search</source>
        <translation>Suche s&amp;tarten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>View/Edit Booking</source>
        <translation>Buchung anzeigen/bearbeiten</translation>
    </message>
    <message>
        <source>No criteria to search by has been entered. Please enter some details and try again.</source>
        <translation>Es wurden keine Suchkriterien eingegeben. Bitte geben Sie Angaben ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The bookings could not be searched.

%1</source>
        <translation>Die Buchungen konnten nicht durchsucht werden.

%1</translation>
    </message>
    <message>
        <source>No reservation has been selected. Select a reservation to to view or edit and try again.</source>
        <translation>Es wurde keine Reservierung ausgewählt. Wählen Sie eine Reservierung zum Anzeigen oder Bearbeiten aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Boot</translation>
    </message>
</context>
<context>
    <name>frmFindCustomer</name>
    <message>
        <source>Find Customer</source>
        <translation>Kunden suchen</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Business Name:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Address, second line</source>
        <translation>Adresse, zweite Zeile</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Bundesland:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Post Code:</source>
        <translation>PLZ:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>The customer list could not be read.

%1</source>
        <translation>Die Kundenliste konnte nicht gelesen werden.

%1</translation>
    </message>
    <message>
        <source>Total customer matches:</source>
        <translation>Gefundene Kunden insgesamt:</translation>
    </message>
    <message>
        <source>&amp;Start Search</source>
        <translation>Su&amp;che starten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>Kunde hinzufügen</translation>
    </message>
    <message>
        <source>View/Edit Customer</source>
        <translation>Kunde anzeigen/bearbeiten</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>Kunde löschen</translation>
    </message>
    <message>
        <source>No criteria to search by has been entered. Please enter some details and try again.</source>
        <translation>Es wurden keine Suchkriterien eingegeben. Bitte geben Sie einige Angaben ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The customers could not be searched.

%1</source>
        <translation>Die Kunden konnten nicht durchsucht werden.

%1</translation>
    </message>
    <message>
        <source>No customer has been selected. Select a customer from the list and try again.</source>
        <translation>Es wurde kein Kunde ausgewählt. Wählen Sie einen Kunden aus der Liste und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>frmInsuranceDue</name>
    <message>
        <source>Insurance Due</source>
        <translation>Fällige Versicherungen</translation>
    </message>
    <message>
        <source>Policies expiring within (&amp;days):</source>
        <translation>Policen, die ablaufen innerhalb von (&amp;Tagen):</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Eigner</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Insurance Company</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>Policy Expiry</source>
        <translation>Ablauf der Police</translation>
    </message>
    <message>
        <source>Boats whose policy expires</source>
        <translation>Boote, deren Police abläuft</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The list could not be read.</source>
        <translation>Die Liste konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The boats whose insurance expires could not be read.

%1</source>
        <translation>Die Boote, deren Versicherung abläuft, konnten nicht gelesen werden.

%1</translation>
    </message>
    <message numerus="yes">
        <source>%n boat(s) from %1 to %2.</source>
        <translation>
            <numerusform>%n Boot vom %1 bis %2.</numerusform>
            <numerusform>%n Boote vom %1 bis %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Insurance Due</source>
        <translation>Fällige Versicherungen exportieren</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Checking the database...</source>
        <translation>Datenbank wird geprüft...</translation>
    </message>
    <message>
        <source>Making today's backup...</source>
        <translation>Heutige Sicherung wird erstellt...</translation>
    </message>
    <message>
        <source>No connection to the server: reconnecting by itself...</source>
        <translation>Keine Verbindung zum Server: Verbindung wird automatisch wiederhergestellt...</translation>
    </message>
    <message>
        <source>Connected to the server again.</source>
        <translation>Wieder mit dem Server verbunden.</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Add Reservation</source>
        <translation>Buchung hinzufügen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Advanced Calendar</source>
        <translation>Erweiterter Kalender</translation>
    </message>
    <message>
        <source>View Customers</source>
        <translation>Kunden anzeigen</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Web Bookings</source>
        <translation>Web-Buchungen</translation>
    </message>
    <message>
        <source>View Advanced Calendar</source>
        <translation>Erweiterten Kalender anzeigen</translation>
    </message>
    <message>
        <source>Customer...</source>
        <translation>Kunde...</translation>
    </message>
    <message>
        <source>Reservation...</source>
        <translation>Reservierung...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Export &amp;Customers...</source>
        <translation>&amp;Kunden exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;Reservations...</source>
        <translation>&amp;Reservierungen exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;Today's Reservations...</source>
        <translation>&amp;Heutige Reservierungen exportieren...</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>&amp;Sicherung wiederherstellen...</translation>
    </message>
    <message>
        <source>Page &amp;Setup...</source>
        <translation>Seite &amp;einrichten...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Web Bookings</source>
        <translation>&amp;Web-Buchungen</translation>
    </message>
    <message>
        <source>&amp;Configure Web Bookings...</source>
        <translation>Web-Buchungen &amp;konfigurieren...</translation>
    </message>
    <message>
        <source>Create Web Bookings &amp;Page...</source>
        <translation>&amp;Seite für Web-Buchungen erstellen...</translation>
    </message>
    <message>
        <source>&amp;Bookings</source>
        <translation>B&amp;uchungen</translation>
    </message>
    <message>
        <source>&amp;Add Booking</source>
        <translation>Buchung &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Find Booking...</source>
        <translation>Buchung &amp;suchen...</translation>
    </message>
    <message>
        <source>View &amp;Reports</source>
        <translation>&amp;Berichte anzeigen</translation>
    </message>
    <message>
        <source>View Advanced &amp;Calendar</source>
        <translation>&amp;Erweiterten Kalender anzeigen</translation>
    </message>
    <message>
        <source>View &amp;Simple Calendar</source>
        <translation>Ein&amp;fachen Kalender anzeigen</translation>
    </message>
    <message>
        <source>Slip &amp;Notes...</source>
        <translation>&amp;Liegeplatz-Notizen...</translation>
    </message>
    <message>
        <source>Jump to &amp;Today...</source>
        <translation>&amp;Zu heute springen...</translation>
    </message>
    <message>
        <source>&amp;Customers</source>
        <translation>&amp;Kunden</translation>
    </message>
    <message>
        <source>&amp;View Customers</source>
        <translation>Kunden &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Find Customer...</source>
        <translation>Kunden &amp;suchen...</translation>
    </message>
    <message>
        <source>Email Mailing List Wizard...</source>
        <translation>Mailinglisten-Assistent...</translation>
    </message>
    <message>
        <source>C&amp;onfigure</source>
        <translation>K&amp;onfiguration</translation>
    </message>
    <message>
        <source>&amp;Configuration Wizard...</source>
        <translation>&amp;Konfigurationsassistent...</translation>
    </message>
    <message>
        <source>&amp;Regional Settings...</source>
        <translation>&amp;Regionaleinstellungen...</translation>
    </message>
    <message>
        <source>&amp;Slips...</source>
        <translation>&amp;Liegeplätze...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>Tip of the &amp;Day...</source>
        <translation>&amp;Tipp des Tages...</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>I&amp;ndex...</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>&amp;Online Support</source>
        <translation>&amp;Online-Support</translation>
    </message>
    <message>
        <source>Send &amp;Feedback</source>
        <translation>&amp;Feedback senden</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Unable to open database %1

%2</source>
        <translation>Datenbank kann nicht geöffnet werden: %1

%2</translation>
    </message>
    <message>
        <source>We've noticed that this is the first time you have launched Quaylo Berthwise. You may find it useful to follow the getting started tutorial. Would you like to view it now?</source>
        <translation>Sie starten Quaylo Berthwise zum ersten Mal. Die Einführung für den Einstieg kann Ihnen dabei helfen. Möchten Sie sie jetzt ansehen?</translation>
    </message>
    <message>
        <source>Would you like to run the 'Configuration Wizard' now?</source>
        <translation>Möchten Sie den „Konfigurationsassistenten“ jetzt ausführen?</translation>
    </message>
    <message>
        <source>The booking could not be cancelled.

%1</source>
        <translation>Die Buchung konnte nicht storniert werden.

%1</translation>
    </message>
    <message>
        <source>Insurance &amp;Due...</source>
        <translation>Fällige &amp;Versicherungen...</translation>
    </message>
</context>
<context>
    <name>frmNoLongerFit</name>
    <message>
        <source>Bookings That No Longer Fit</source>
        <translation>Buchungen, die nicht mehr passen</translation>
    </message>
    <message>
        <source>The boats of these bookings no longer fit their slips. Open a booking to move it to another slip or to give the reason it stays.</source>
        <translation>Die Boote dieser Buchungen passen nicht mehr in ihre Liegeplätze. Öffnen Sie eine Buchung, um sie auf einen anderen Liegeplatz zu verlegen oder die Begründung anzugeben, warum sie bleibt.</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Buchung</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Liegeplatz</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankunft</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Abreise</translation>
    </message>
    <message>
        <source>What is wrong</source>
        <translation>Was nicht passt</translation>
    </message>
    <message>
        <source>Bookings that no longer fit</source>
        <translation>Buchungen, die nicht mehr passen</translation>
    </message>
    <message>
        <source>Enter opens the selected booking.</source>
        <translation>Die Eingabetaste öffnet die gewählte Buchung.</translation>
    </message>
    <message>
        <source>&amp;Open Booking...</source>
        <translation>Buchung ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The bookings that no longer fit their slips could not be read.

%1</source>
        <translation>Die Buchungen, die nicht mehr in ihre Liegeplätze passen, konnten nicht gelesen werden.

%1</translation>
    </message>
</context>
<context>
    <name>frmPageSetup</name>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>S&amp;ource:</source>
        <translation>&amp;Zufuhr:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmResCustSearch</name>
    <message>
        <source>Customer Search</source>
        <translation>Kundensuche</translation>
    </message>
    <message>
        <source>&amp;Start Search</source>
        <translation>Su&amp;che starten</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>The customer list could not be read.

%1</source>
        <translation>Die Kundenliste konnte nicht gelesen werden.

%1</translation>
    </message>
    <message>
        <source>S&amp;elect</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Search Results:</source>
        <translation>Suchergebnisse:</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Enter takes the selected customer.</source>
        <translation>Die Eingabetaste übernimmt den ausgewählten Kunden.</translation>
    </message>
    <message>
        <source>The customers could not be searched.

%1</source>
        <translation>Die Kunden konnten nicht durchsucht werden.

%1</translation>
    </message>
    <message>
        <source>No matches found. Please try again or press Close to enter new customer details.</source>
        <translation>Keine Treffer gefunden. Bitte versuchen Sie es erneut oder klicken Sie auf Schließen, um neue Kundendaten einzugeben.</translation>
    </message>
</context>
<context>
    <name>frmRestoreBackup</name>
    <message>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Copies of the database in %1:</source>
        <translation>Kopien der Datenbank in %1:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>Buchungen</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>daily copy of %1</source>
        <translation>tägliche Kopie vom %1</translation>
    </message>
    <message>
        <source>Daily copy of %1</source>
        <translation>Tägliche Kopie vom %1</translation>
    </message>
    <message>
        <source>monthly copy of %1</source>
        <translation>monatliche Kopie für %1</translation>
    </message>
    <message>
        <source>Monthly copy of %1</source>
        <translation>Monatliche Kopie für %1</translation>
    </message>
    <message>
        <source>before the restore of %1 %2</source>
        <translation>Kopie vor der Wiederherstellung vom %1 %2</translation>
    </message>
    <message>
        <source>Before the restore of %1 %2</source>
        <translation>Vor der Wiederherstellung vom %1 %2</translation>
    </message>
    <message>
        <source>This copy cannot be read and cannot be restored.

%1</source>
        <translation>Diese Kopie kann nicht gelesen und nicht wiederhergestellt werden.

%1</translation>
    </message>
    <message>
        <source>Replace the database with the %1 (%2 bookings, %3 customers)?

The database as it is now is kept as a copy in the backups folder.</source>
        <translation>Die Datenbank durch die %1 ersetzen (%2 Buchungen, %3 Kunden)?

Die Datenbank in ihrem jetzigen Zustand wird als Kopie im Sicherungsordner aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>frmSlipNotes</name>
    <message>
        <source>Slip Notes</source>
        <translation>Liegeplatz-Notizen</translation>
    </message>
    <message>
        <source>Add notes to slips.</source>
        <translation>Notizen zu Liegeplätzen hinzufügen.</translation>
    </message>
    <message>
        <source>Available Slips:</source>
        <translation>Verfügbare Liegeplätze:</translation>
    </message>
    <message>
        <source>Slip Notes:</source>
        <translation>Liegeplatz-Notizen:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The slips could not be read.

%1</source>
        <translation>Die Liegeplätze konnten nicht gelesen werden.

%1</translation>
    </message>
    <message>
        <source>The notes of this slip could not be saved.

%1</source>
        <translation>Die Notizen dieses Liegeplatzes konnten nicht gespeichert werden.

%1</translation>
    </message>
</context>
<context>
    <name>frmTerminology</name>
    <message>
        <source>The regional settings could not be saved.

%1</source>
        <translation>Die Regionaleinstellungen konnten nicht gespeichert werden.

%1</translation>
    </message>
    <message>
        <source>Regional Settings</source>
        <translation>Regionaleinstellungen</translation>
    </message>
    <message>
        <source>Configure the system to show your regional settings and preferences.</source>
        <translation>Stellen Sie das System auf Ihre regionalen Einstellungen und Vorlieben ein.</translation>
    </message>
    <message>
        <source>Post Code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>ZIP-Code</translation>
    </message>
    <message>
        <source>Post Code / Zip Code:</source>
        <translation>Postleitzahl / ZIP-Code:</translation>
    </message>
    <message>
        <source>Currency Symbol:</source>
        <translation>Währungssymbol:</translation>
    </message>
    <message>
        <source>Check-in time:</source>
        <translation>Ankunftszeit:</translation>
    </message>
    <message>
        <source>Check out time:</source>
        <translation>Abreisezeit:</translation>
    </message>
    <message>
        <source>Sales Tax name (i.e. VAT, GST etc):</source>
        <translation>Name der Steuer (z. B. MwSt., USt. usw.):</translation>
    </message>
    <message>
        <source>Sales Tax Percentage:</source>
        <translation>Steuersatz:</translation>
    </message>
    <message>
        <source>Default cost per night to:</source>
        <translation>Standardpreis pro Nacht:</translation>
    </message>
</context>
<context>
    <name>frmTip</name>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>Wussten Sie schon...</translation>
    </message>
    <message>
        <source>&amp;Show Tips at Startup</source>
        <translation>Tipps beim &amp;Start anzeigen</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Nächster Tipp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmWizConfig_Complete</name>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Click Finish to complete your configuration.</source>
        <translation>Klicken Sie auf Fertig stellen, um die Konfiguration abzuschließen.</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig stellen</translation>
    </message>
</context>
<context>
    <name>frmWizConfig_Regional</name>
    <message>
        <source>Enter your regional information</source>
        <translation>Geben Sie Ihre regionalen Angaben ein</translation>
    </message>
    <message>
        <source>Enter your regional information.</source>
        <translation>Geben Sie Ihre regionalen Angaben ein.</translation>
    </message>
    <message>
        <source>Post Code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>ZIP-Code</translation>
    </message>
    <message>
        <source>Post Code / Zip Code:</source>
        <translation>Postleitzahl / ZIP-Code:</translation>
    </message>
    <message>
        <source>Currency Symbol:</source>
        <translation>Währungssymbol:</translation>
    </message>
    <message>
        <source>Sales Tax name (i.e. VAT, GST etc):</source>
        <translation>Name der Steuer (z. B. MwSt., USt. usw.):</translation>
    </message>
</context>
<context>
    <name>frmWizConfig_Slips</name>
    <message>
        <source>Enter your room information</source>
        <translation>Geben Sie Ihre Liegeplatzangaben ein</translation>
    </message>
    <message>
        <source>Enter your slip information. For each slip enter it's details and then click Add.</source>
        <translation>Geben Sie Ihre Liegeplätze ein. Geben Sie für jeden Liegeplatz die Angaben ein und klicken Sie dann auf Hinzufügen.</translation>
    </message>
    <message>
        <source>No slip name has been entered. Please enter a slip name (or number) to continue.</source>
        <translation>Es wurde kein Liegeplatzname eingegeben. Bitte geben Sie einen Namen (oder eine Nummer) für den Liegeplatz ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>No slip has been selected to remove. Select a slip from the list to continue.</source>
        <translation>Es wurde kein Liegeplatz zum Entfernen ausgewählt. Wählen Sie einen Liegeplatz aus der Liste, um fortzufahren.</translation>
    </message>
    <message>
        <source>Deleting this slip will also remove any reservations that have been made with it. Are you sure you want to delete the slip?</source>
        <translation>Wenn Sie diesen Liegeplatz löschen, werden auch alle Reservierungen für ihn entfernt. Möchten Sie den Liegeplatz wirklich löschen?</translation>
    </message>
    <message>
        <source>No Slips have been entered. Please enter your Slip information to continue.</source>
        <translation>Es wurden keine Liegeplätze eingegeben. Bitte geben Sie Ihre Liegeplätze ein, um fortzufahren.</translation>
    </message>
</context>
<context>
    <name>frmWizConfig_Welcome</name>
    <message>
        <source>Configuration Wizard</source>
        <translation>Konfigurationsassistent</translation>
    </message>
    <message>
        <source>Welcome to the Configuration Wizard</source>
        <translation>Willkommen beim Konfigurationsassistenten</translation>
    </message>
    <message>
        <source>Using this wizard you can configure your reservation information.</source>
        <translation>Mit diesem Assistenten können Sie Ihre Buchungsangaben konfigurieren.</translation>
    </message>
    <message>
        <source>To continue, click Next.</source>
        <translation>Klicken Sie auf Weiter, um fortzufahren.</translation>
    </message>
    <message>
        <source>Display this welcome screen at startup.</source>
        <translation>Diese Begrüßungsseite beim Start anzeigen.</translation>
    </message>
</context>
<context>
    <name>frmWizMailList_Complete</name>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Click Finish to complete your configuration.</source>
        <translation>Klicken Sie auf „Fertig stellen“, um die Konfiguration abzuschließen.</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig stellen</translation>
    </message>
</context>
<context>
    <name>frmWizMailList_File</name>
    <message>
        <source>Enter the Mailing List filename</source>
        <translation>Dateiname der Mailingliste eingeben</translation>
    </message>
    <message>
        <source>Enter the filename you would like to populate with your email list.</source>
        <translation>Geben Sie den Namen der Datei ein, in die Ihre E-Mail-Liste geschrieben werden soll.</translation>
    </message>
    <message>
        <source>Mailing List Filename:</source>
        <translation>Dateiname der Mailingliste:</translation>
    </message>
    <message>
        <source>B&amp;rowse</source>
        <translation>&amp;Durchsuchen</translation>
    </message>
    <message>
        <source>Text documents (*.txt)</source>
        <translation>Textdokumente (*.txt)</translation>
    </message>
    <message>
        <source>No mailing list filename has been entered. Please enter a filename to continue.</source>
        <translation>Es wurde kein Dateiname für die Mailingliste eingegeben. Bitte geben Sie einen Dateinamen ein, um fortzufahren.</translation>
    </message>
</context>
<context>
    <name>frmWizMailList_Welcome</name>
    <message>
        <source>Email Mailing List Wizard</source>
        <translation>Mailinglisten-Assistent</translation>
    </message>
    <message>
        <source>Welcome to the Email Mailing List Wizard</source>
        <translation>Willkommen beim Mailinglisten-Assistenten</translation>
    </message>
    <message>
        <source>Using this wizard you can create a mailing list of your customers.</source>
        <translation>Mit diesem Assistenten können Sie eine Mailingliste Ihrer Kunden erstellen.</translation>
    </message>
    <message>
        <source>To continue, click Next.</source>
        <translation>Klicken Sie auf „Weiter“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Display this welcome screen at startup.</source>
        <translation>Diesen Willkommensbildschirm beim Start anzeigen.</translation>
    </message>
</context>
<context>
    <name>frmWizOConfig_Complete</name>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Click Finish to complete your configuration.</source>
        <translation>Klicken Sie auf „Fertig stellen“, um die Konfiguration abzuschließen.</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig stellen</translation>
    </message>
</context>
<context>
    <name>frmWizOConfig_Email</name>
    <message>
        <source>Enter your email booking address</source>
        <translation>Buchungs-E-Mail-Adresse eingeben</translation>
    </message>
    <message>
        <source>Enter the email address that should recieve the bookings made from the website.</source>
        <translation>Geben Sie die E-Mail-Adresse ein, an die die über die Website vorgenommenen Buchungen gesendet werden sollen.</translation>
    </message>
    <message>
        <source>Booking email address:</source>
        <translation>E-Mail-Adresse für Buchungen:</translation>
    </message>
    <message>
        <source>No email address has been entered. Please enter an email address to continue.</source>
        <translation>Es wurde keine E-Mail-Adresse eingegeben. Bitte geben Sie eine E-Mail-Adresse ein, um fortzufahren.</translation>
    </message>
</context>
<context>
    <name>frmWizOConfig_Provider</name>
    <message>
        <source>Choose your email provider</source>
        <translation>E-Mail-Anbieter wählen</translation>
    </message>
    <message>
        <source>Select the email provider to use to send your email confirmations. If you are not sure then leave the default setting.</source>
        <translation>Wählen Sie den E-Mail-Anbieter, über den Ihre Bestätigungen per E-Mail versendet werden. Wenn Sie unsicher sind, behalten Sie die Standardeinstellung bei.</translation>
    </message>
    <message>
        <source>Email provider:</source>
        <translation>E-Mail-Anbieter:</translation>
    </message>
    <message>
        <source>Custom provider:</source>
        <translation>Eigener Anbieter:</translation>
    </message>
    <message>
        <source>No custom provider has been entered. Continue anyway?</source>
        <translation>Es wurde kein eigener Anbieter eingegeben. Trotzdem fortfahren?</translation>
    </message>
</context>
<context>
    <name>frmWizOConfig_Welcome</name>
    <message>
        <source>Web Booking Configuration Wizard</source>
        <translation>Assistent für Web-Buchungen</translation>
    </message>
    <message>
        <source>Welcome to the Web Booking Configuration Wizard</source>
        <translation>Willkommen beim Assistenten für Web-Buchungen</translation>
    </message>
    <message>
        <source>Using this wizard you can configure your website to accept online bookings.</source>
        <translation>Mit diesem Assistenten können Sie Ihre Website für Online-Buchungen einrichten.</translation>
    </message>
    <message>
        <source>To continue, click Next.</source>
        <translation>Klicken Sie auf „Weiter“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Display this welcome screen at startup.</source>
        <translation>Diesen Willkommensbildschirm beim Start anzeigen.</translation>
    </message>
</context>
</TS>