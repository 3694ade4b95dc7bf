<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>maintenance</name>
    <message id="IDS_APP_TITLE">
        <source>Maintenance Tool</source>
        <translation>Maintenance Tool</translation>
    </message>
    <message id="IDS_MAIN_1">
        <source>Connect the printer to this computer and turn it on.</source>
        <translation>Connect the printer to this computer and turn it on.</translation>
    </message>
    <message id="IDS_MAIN_2">
        <source>Printer:</source>
        <translation>Printer:</translation>
    </message>
    <message id="IDS_BTN_RESEARCH">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="IDS_MAIN_3">
        <source>Choose a maintenance procedure and click Next.</source>
        <translation>Choose a maintenance procedure and click Next.</translation>
    </message>
    <message id="IDS_RADIO_VRATING">
        <source>Head serial numbers and V-ratings</source>
        <translation>Head serial numbers and V-ratings</translation>
    </message>
    <message id="IDS_MAIN_8">
        <source>Enter the serial number and V-rating of a replaced print head.</source>
        <translation>Enter the serial number and V-rating of a replaced print head.</translation>
    </message>
    <message id="IDS_RADIO_COLOR">
        <source>Colour adjustment</source>
        <translation>Colour adjustment</translation>
    </message>
    <message id="IDS_MAIN_14">
        <source>Prints a check pattern and corrects the ink density of each head.</source>
        <translation>Prints a check pattern and corrects the ink density of each head.</translation>
    </message>
    <message id="IDS_RADIO_FIRE">
        <source>Firing adjustment</source>
        <translation>Firing adjustment</translation>
    </message>
    <message id="IDS_MAIN_4">
        <source>Prints a check pattern and corrects the firing timing of each head.</source>
        <translation>Prints a check pattern and corrects the firing timing of each head.</translation>
    </message>
    <message id="IDS_RADIO_SAME">
        <source>Head alignment</source>
        <translation>Head alignment</translation>
    </message>
    <message id="IDS_MAIN_13">
        <source>Aligns the two heads of the same ink with each other.</source>
        <translation>Aligns the two heads of the same ink with each other.</translation>
    </message>
    <message id="IDS_RADIO_IMPACT">
        <source>Platen feeding</source>
        <translation>Platen feeding</translation>
    </message>
    <message id="IDS_MAIN_9">
        <source>Corrects the feeding of the platen in both directions.</source>
        <translation>Corrects the feeding of the platen in both directions.</translation>
    </message>
    <message id="IDS_RADIO_POS">
        <source>Print position</source>
        <translation>Print position</translation>
    </message>
    <message id="IDS_MAIN_5">
        <source>Aligns the white print with the colour and special-ink print.</source>
        <translation>Aligns the white print with the colour and special-ink print.</translation>
    </message>
    <message id="IDS_RADIO_IP">
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message id="IDS_MAIN_6">
        <source>Sets the printer's IP address and host name (USB connection only).</source>
        <translation>Sets the printer's IP address and host name (USB connection only).</translation>
    </message>
    <message id="IDS_RADIO_LOG">
        <source>Log download</source>
        <translation>Log download</translation>
    </message>
    <message id="IDS_MAIN_7">
        <source>Saves the printer's log into a file.</source>
        <translation>Saves the printer's log into a file.</translation>
    </message>
    <message id="IDS_RADIO_LOCAL_TIME_SETTING">
        <source>Printer clock</source>
        <translation>Printer clock</translation>
    </message>
    <message id="IDS_MAIN_11">
        <source>Sets the printer's clock to this computer's time.</source>
        <translation>Sets the printer's clock to this computer's time.</translation>
    </message>
    <message id="IDS_RADIO_CIRCULATION_SCHEDULE">
        <source>Ink circulation schedule</source>
        <translation>Ink circulation schedule</translation>
    </message>
    <message id="IDS_MAIN_12">
        <source>Sets the times at which the printer circulates the white ink.</source>
        <translation>Sets the times at which the printer circulates the white ink.</translation>
    </message>
    <message id="IDS_RADIO_HUMID">
        <source>Humidifier schedule</source>
        <translation>Humidifier schedule</translation>
    </message>
    <message id="IDS_MAIN_10">
        <source>Sets the days and hours in which the humidifier runs.</source>
        <translation>Sets the days and hours in which the humidifier runs.</translation>
    </message>
    <message id="IDS_ERR_MAINTE">
        <source>The printer cannot enter maintenance mode now. Wait until it is idle and try again.</source>
        <translation>The printer cannot enter maintenance mode now. Wait until it is idle and try again.</translation>
    </message>
    <message id="IDS_ERR_EEPROM_WRITE">
        <source>The printer could not store the setting.</source>
        <translation>The printer could not store the setting.</translation>
    </message>
    <message id="IDS_IP1_FAILED1">
        <source>The printer did not accept the IP address settings.</source>
        <translation>The printer did not accept the IP address settings.</translation>
    </message>
    <message id="IDS_IP1_FAILED2">
        <source>The printer did not accept the host name.</source>
        <translation>The printer did not accept the host name.</translation>
    </message>
    <message id="IDS_ERR_TIME">
        <source>The printer did not accept the time.</source>
        <translation>The printer did not accept the time.</translation>
    </message>
    <message id="IDS_ERR_UNEXPECTED_ERROR">
        <source>The printer could not be opened, or this computer refused the request: the printer was not found, is not supported or not connected, access to it was denied, or memory or a system service failed. Check that the printer is connected and turned on, then try again.</source>
        <translation>The printer could not be opened, or this computer refused the request: the printer was not found, is not supported or not connected, access to it was denied, or memory or a system service failed. Check that the printer is connected and turned on, then try again.</translation>
    </message>
    <message id="IDS_EER_COMMUNICATION">
        <source>Communication with the printer failed: it did not answer in time, or its answer could not be read. Check the cable or network and try again.</source>
        <translation>Communication with the printer failed: it did not answer in time, or its answer could not be read. Check the cable or network and try again.</translation>
    </message>
    <message id="IDS_ERR_USB_BUSY">
        <source>The printer's USB port is in use by another program. Close that program and try again.</source>
        <translation>The printer's USB port is in use by another program. Close that program and try again.</translation>
    </message>
    <message id="IDS_IP_CHKVER">
        <source>The printer's firmware does not support this setting.</source>
        <translation>The printer's firmware does not support this setting.</translation>
    </message>
    <message id="IDS_IP1_2">
        <source>Enter a valid IP address, subnet mask and default gateway.</source>
        <translation>Enter a valid IP address, subnet mask and default gateway.</translation>
    </message>
    <message id="IDS_POS_ERR_1">
        <source>This horizontal correction would take the position value stored in the printer out of its range (-64 to 63). Choose a block nearer the middle.</source>
        <translation>This horizontal correction would take the position value stored in the printer out of its range (-64 to 63). Choose a block nearer the middle.</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX1">
        <source>Two circulation times that follow each other (the last of the day and the first of the next day included) must be at least 1 hour and at most 6 hours apart.</source>
        <translation>Two circulation times that follow each other (the last of the day and the first of the next day included) must be at least 1 hour and at most 6 hours apart.</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX3">
        <source>The time is out of range: the hour must be 0 to 23 and the minute 0 to 59.</source>
        <translation>The time is out of range: the hour must be 0 to 23 and the minute 0 to 59.</translation>
    </message>
    <message id="IDS_ERR_HEADNO">
        <source>The serial number is not valid: a white head's number is 6W, a capital letter and four digits (6WA1234); any other head's is 6C, a capital letter and four digits (6CA1234).</source>
        <translation>The serial number is not valid: a white head's number is 6W, a capital letter and four digits (6WA1234); any other head's is 6C, a capital letter and four digits (6CA1234).</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX4">
        <source>Enter at least six different circulation times.</source>
        <translation>Enter at least six different circulation times.</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX5">
        <source>No long circulation is chosen: mark one of the times as the long circulation.</source>
        <translation>No long circulation is chosen: mark one of the times as the long circulation.</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX6">
        <source>The long circulation is marked beside an empty field: mark a field that holds a time.</source>
        <translation>The long circulation is marked beside an empty field: mark a field that holds a time.</translation>
    </message>
    <message id="IDS_HUMID2_MESSAGE1">
        <source>Every ticked day needs both a start and a stop time, each a time of day (HH:MM, hour 0 to 23, minute 0 to 59).</source>
        <translation>Every ticked day needs both a start and a stop time, each a time of day (HH:MM, hour 0 to 23, minute 0 to 59).</translation>
    </message>
    <message id="IDS_HUMID2_MESSAGE2">
        <source>On every ticked day the start time must come before the stop time (a period over midnight is not accepted).</source>
        <translation>On every ticked day the start time must come before the stop time (a period over midnight is not accepted).</translation>
    </message>
    <message id="IDS_ERR_BUG">
        <source>The operation failed: the printer or this program met an unexpected condition, or the check pattern could not be sent to the print queue.</source>
        <translation>The operation failed: the printer or this program met an unexpected condition, or the check pattern could not be sent to the print queue.</translation>
    </message>
    <message id="IDS_CAUTION">
        <source>Caution: keep your hands away from the platen while the printer prints.</source>
        <translation>Caution: keep your hands away from the platen while the printer prints.</translation>
    </message>
    <message id="IDS_CLOSE">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="IDS_COLOR0_1">
        <source>Choose the heads</source>
        <translation>Choose the heads</translation>
    </message>
    <message id="IDS_COLOR0_2">
        <source>Choose the head group to adjust. Groups already adjusted are marked Done.</source>
        <translation>Choose the head group to adjust. Groups already adjusted are marked Done.</translation>
    </message>
    <message id="IDS_COLOR1_1">
        <source>Colour adjustment</source>
        <translation>Colour adjustment</translation>
    </message>
    <message id="IDS_COLOR1_2">
        <source>This procedure evens out the colour density of the two heads of a head group. Load a sheet of white paper on the platen before you begin.</source>
        <translation>This procedure evens out the colour density of the two heads of a head group. Load a sheet of white paper on the platen before you begin.</translation>
    </message>
    <message id="IDS_COLOR1_3">
        <source>The paper is loaded on the platen.</source>
        <translation>The paper is loaded on the platen.</translation>
    </message>
    <message id="IDS_COLOR2_5_COLOR">
        <source>The pattern is printed with the colour heads.</source>
        <translation>The pattern is printed with the colour heads.</translation>
    </message>
    <message id="IDS_COLOR2_5_SPECIAL">
        <source>The pattern is printed with the special ink heads.</source>
        <translation>The pattern is printed with the special ink heads.</translation>
    </message>
    <message id="IDS_COLOR3_2_COLOR">
        <source>Compare the density of the two halves of each colour block.</source>
        <translation>Compare the density of the two halves of each colour block.</translation>
    </message>
    <message id="IDS_COLOR3_2_SPECIAL">
        <source>Compare the density of the two halves of each special ink block.</source>
        <translation>Compare the density of the two halves of each special ink block.</translation>
    </message>
    <message id="IDS_COLOR4_1_COLOR">
        <source>Correct the colour heads</source>
        <translation>Correct the colour heads</translation>
    </message>
    <message id="IDS_COLOR4_1_SPECIAL">
        <source>Correct the special ink heads</source>
        <translation>Correct the special ink heads</translation>
    </message>
    <message id="IDS_COLOR4_2">
        <source>Choose the number of the block whose two halves look the same.</source>
        <translation>Choose the number of the block whose two halves look the same.</translation>
    </message>
    <message id="IDS_COLOR4_YOKO">
        <source>Block:</source>
        <translation>Block:</translation>
    </message>
    <message id="IDS_COLOR5_2">
        <source>Print a photo or a test job and check that the colours look even.</source>
        <translation>Print a photo or a test job and check that the colours look even.</translation>
    </message>
    <message id="IDS_COLOR_ALLDONE">
        <source>The colour adjustment is complete. Click Next to return to the main page.</source>
        <translation>The colour adjustment is complete. Click Next to return to the main page.</translation>
    </message>
    <message id="IDS_COLOR_EXAM1_1">
        <source>Each numbered block is a row of solid and half-tone strips of every ink. Choose 0 when the middle block's two halves look the same; the blocks above it have negative numbers, the blocks below it positive ones.</source>
        <translation>Each numbered block is a row of solid and half-tone strips of every ink. Choose 0 when the middle block's two halves look the same; the blocks above it have negative numbers, the blocks below it positive ones.</translation>
    </message>
    <message id="IDS_DONE">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="IDS_EXAMPLE">
        <source>Example...</source>
        <translation>Example...</translation>
    </message>
    <message id="IDS_FIRE0_1">
        <source>Firing adjustment</source>
        <translation>Firing adjustment</translation>
    </message>
    <message id="IDS_FIRE0_2">
        <source>This procedure adjusts the firing timing of each head. Load a sheet of white paper (black paper for the white heads) on the platen.</source>
        <translation>This procedure adjusts the firing timing of each head. Load a sheet of white paper (black paper for the white heads) on the platen.</translation>
    </message>
    <message id="IDS_FIRE0_3">
        <source>The paper is loaded on the platen.</source>
        <translation>The paper is loaded on the platen.</translation>
    </message>
    <message id="IDS_FIRE1_1">
        <source>Choose the head</source>
        <translation>Choose the head</translation>
    </message>
    <message id="IDS_FIRE1_2">
        <source>Choose the head to adjust. Heads already adjusted are marked Done.</source>
        <translation>Choose the head to adjust. Heads already adjusted are marked Done.</translation>
    </message>
    <message id="IDS_FIRE2_1">
        <source>Print the check pattern</source>
        <translation>Print the check pattern</translation>
    </message>
    <message id="IDS_FIRE2_2_C">
        <source>The check pattern of the colour head is printed.</source>
        <translation>The check pattern of the colour head is printed.</translation>
    </message>
    <message id="IDS_FIRE2_2_S">
        <source>The check pattern of the special ink head is printed.</source>
        <translation>The check pattern of the special ink head is printed.</translation>
    </message>
    <message id="IDS_FIRE2_2_W">
        <source>The check pattern of the white head is printed.</source>
        <translation>The check pattern of the white head is printed.</translation>
    </message>
    <message id="IDS_FIRE2_4">
        <source>Click Next to print the check pattern.</source>
        <translation>Click Next to print the check pattern.</translation>
    </message>
    <message id="IDS_FIRE2_5">
        <source>The head's adjustment value is reset before printing.</source>
        <translation>The head's adjustment value is reset before printing.</translation>
    </message>
    <message id="IDS_FIRE3_1">
        <source>Read the check pattern</source>
        <translation>Read the check pattern</translation>
    </message>
    <message id="IDS_FIRE3_2_COLOR_1">
        <source>Find the block of colour head 1 where the lines meet best.</source>
        <translation>Find the block of colour head 1 where the lines meet best.</translation>
    </message>
    <message id="IDS_FIRE3_2_COLOR_2">
        <source>Find the block of colour head 2 where the lines meet best.</source>
        <translation>Find the block of colour head 2 where the lines meet best.</translation>
    </message>
    <message id="IDS_FIRE3_2_SPECIAL_1">
        <source>Find the block of special ink head 1 where the lines meet best.</source>
        <translation>Find the block of special ink head 1 where the lines meet best.</translation>
    </message>
    <message id="IDS_FIRE3_2_SPECIAL_2">
        <source>Find the block of special ink head 2 where the lines meet best.</source>
        <translation>Find the block of special ink head 2 where the lines meet best.</translation>
    </message>
    <message id="IDS_FIRE3_2_WHITE_1">
        <source>Find the block of white head 1 where the lines meet best.</source>
        <translation>Find the block of white head 1 where the lines meet best.</translation>
    </message>
    <message id="IDS_FIRE3_2_WHITE_2">
        <source>Find the block of white head 2 where the lines meet best.</source>
        <translation>Find the block of white head 2 where the lines meet best.</translation>
    </message>
    <message id="IDS_FIRE3_3">
        <source>Click Next when you have read the pattern.</source>
        <translation>Click Next when you have read the pattern.</translation>
    </message>
    <message id="IDS_FIRE4_1">
        <source>Enter the adjustment value</source>
        <translation>Enter the adjustment value</translation>
    </message>
    <message id="IDS_FIRE4_2">
        <source>Choose the number of the block you found.</source>
        <translation>Choose the number of the block you found.</translation>
    </message>
    <message id="IDS_FIRE5_1">
        <source>Check the result</source>
        <translation>Check the result</translation>
    </message>
    <message id="IDS_FIRE5_2_C">
        <source>Print the check pattern again and look at the colour head's blocks.</source>
        <translation>Print the check pattern again and look at the colour head's blocks.</translation>
    </message>
    <message id="IDS_FIRE5_2_S">
        <source>Print the check pattern again and look at the special ink head's blocks.</source>
        <translation>Print the check pattern again and look at the special ink head's blocks.</translation>
    </message>
    <message id="IDS_FIRE5_2_W">
        <source>Print the check pattern again and look at the white head's blocks.</source>
        <translation>Print the check pattern again and look at the white head's blocks.</translation>
    </message>
    <message id="IDS_FIRE6_1">
        <source>Is the result good?</source>
        <translation>Is the result good?</translation>
    </message>
    <message id="IDS_FIRE6_2">
        <source>Do the lines of the middle block meet?</source>
        <translation>Do the lines of the middle block meet?</translation>
    </message>
    <message id="IDS_FIRE6_5">
        <source>To choose the background again:</source>
        <translation>To choose the background again:</translation>
    </message>
    <message id="IDS_FIRE6_READJUST">
        <source>Readjust</source>
        <translation>Readjust</translation>
    </message>
    <message id="IDS_FIRE6_RETURN">
        <source>Start again</source>
        <translation>Start again</translation>
    </message>
    <message id="IDS_FIRE_ALLDONE">
        <source>The firing adjustment is complete. Click Next to return to the main page.</source>
        <translation>The firing adjustment is complete. Click Next to return to the main page.</translation>
    </message>
    <message id="IDS_FIRE_EXAM1_1">
        <source>The block where the upper and lower lines form one straight line is the one to choose.</source>
        <translation>The block where the upper and lower lines form one straight line is the one to choose.</translation>
    </message>
    <message id="IDS_FIRE_EXAM2_1">
        <source>The lines of the middle block form straight lines.</source>
        <translation>The lines of the middle block form straight lines.</translation>
    </message>
    <message id="IDS_FIRE_EXAM2_2">
        <source>The lines of the middle block are broken or shifted.</source>
        <translation>The lines of the middle block are broken or shifted.</translation>
    </message>
    <message id="IDS_FIRE_EXAM2_BAD">
        <source>Not good</source>
        <translation>Not good</translation>
    </message>
    <message id="IDS_FIRE_EXAM2_GOOD">
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message id="IDS_HEAD_COLOR">
        <source>Colour heads</source>
        <translation>Colour heads</translation>
    </message>
    <message id="IDS_HEAD_COLOR_1">
        <source>Colour head 1</source>
        <translation>Colour head 1</translation>
    </message>
    <message id="IDS_HEAD_COLOR_2">
        <source>Colour head 2</source>
        <translation>Colour head 2</translation>
    </message>
    <message id="IDS_HEAD_SPECIAL">
        <source>Special ink heads</source>
        <translation>Special ink heads</translation>
    </message>
    <message id="IDS_HEAD_SPECIAL_1">
        <source>Special ink head 1</source>
        <translation>Special ink head 1</translation>
    </message>
    <message id="IDS_HEAD_SPECIAL_2">
        <source>Special ink head 2</source>
        <translation>Special ink head 2</translation>
    </message>
    <message id="IDS_HEAD_WHITE">
        <source>White heads</source>
        <translation>White heads</translation>
    </message>
    <message id="IDS_HEAD_WHITE_1">
        <source>White head 1</source>
        <translation>White head 1</translation>
    </message>
    <message id="IDS_HEAD_WHITE_2">
        <source>White head 2</source>
        <translation>White head 2</translation>
    </message>
    <message id="IDS_IMPACT1_2">
        <source>Click Next to print the check pattern.</source>
        <translation>Click Next to print the check pattern.</translation>
    </message>
    <message id="IDS_IMPACT1_4">
        <source>The round-trip correction is reset before printing.</source>
        <translation>The round-trip correction is reset before printing.</translation>
    </message>
    <message id="IDS_IMPACT2_2">
        <source>Find the block where the lines printed going and coming meet.</source>
        <translation>Find the block where the lines printed going and coming meet.</translation>
    </message>
    <message id="IDS_IMPACT3_2">
        <source>Enter the round-trip values</source>
        <translation>Enter the round-trip values</translation>
    </message>
    <message id="IDS_IMPACT4_2">
        <source>Print a test job and check that the edges are sharp.</source>
        <translation>Print a test job and check that the edges are sharp.</translation>
    </message>
    <message id="IDS_IMPACT5_1">
        <source>Choose Yes if the middle block is the best one, No to adjust again.</source>
        <translation>Choose Yes if the middle block is the best one, No to adjust again.</translation>
    </message>
    <message id="IDS_IMPACT5_2">
        <source>To go back to an earlier step without confirming this result:</source>
        <translation>To go back to an earlier step without confirming this result:</translation>
    </message>
    <message id="IDS_IMPACT5_RETURN">
        <source>Go back</source>
        <translation>Go back</translation>
    </message>
    <message id="IDS_IMPACT6_2">
        <source>Click Next to print the check pattern.</source>
        <translation>Click Next to print the check pattern.</translation>
    </message>
    <message id="IDS_IMPACT7_1">
        <source>Read the four rows of the second pattern.</source>
        <translation>Read the four rows of the second pattern.</translation>
    </message>
    <message id="IDS_IMPACT8_1">
        <source>Enter the feeding values</source>
        <translation>Enter the feeding values</translation>
    </message>
    <message id="IDS_IMPACT_EXAM1_1">
        <source>Choose the block of each row where the lines form one straight line.</source>
        <translation>Choose the block of each row where the lines form one straight line.</translation>
    </message>
    <message id="IDS_IMPACT_EXAM2_1">
        <source>The lines meet in the middle block.</source>
        <translation>The lines meet in the middle block.</translation>
    </message>
    <message id="IDS_IMPACT_EXAM2_2">
        <source>The lines of the middle block are shifted.</source>
        <translation>The lines of the middle block are shifted.</translation>
    </message>
    <message id="IDS_IMPACT_EXAM3_1">
        <source>Choose, for each row A to D, the block where the bands join without a gap or an overlap.</source>
        <translation>Choose, for each row A to D, the block where the bands join without a gap or an overlap.</translation>
    </message>
    <message id="IDS_IMPACT_PRECHECK1">
        <source>Platen feeding adjustment</source>
        <translation>Platen feeding adjustment</translation>
    </message>
    <message id="IDS_IMPACT_PRECHECK2">
        <source>This procedure corrects the carriage round trip and the platen feeding. Load a sheet of paper on the platen.</source>
        <translation>This procedure corrects the carriage round trip and the platen feeding. Load a sheet of paper on the platen.</translation>
    </message>
    <message id="IDS_IMPACT_PRECHECK3">
        <source>The paper is loaded on the platen.</source>
        <translation>The paper is loaded on the platen.</translation>
    </message>
    <message id="IDS_IMPACT_TO_MAIN">
        <source>The platen feeding adjustment is complete. Click Next to return to the main page.</source>
        <translation>The platen feeding adjustment is complete. Click Next to return to the main page.</translation>
    </message>
    <message id="IDS_NEXT">
        <source>Click Next to continue.</source>
        <translation>Click Next to continue.</translation>
    </message>
    <message id="IDS_NO">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="IDS_NOT_DONE">
        <source>Not done</source>
        <translation>Not done</translation>
    </message>
    <message id="IDS_POS0_1">
        <source>Choose the heads</source>
        <translation>Choose the heads</translation>
    </message>
    <message id="IDS_POS0_2">
        <source>Choose the print to align with the white print.</source>
        <translation>Choose the print to align with the white print.</translation>
    </message>
    <message id="IDS_POS1_1">
        <source>Print position</source>
        <translation>Print position</translation>
    </message>
    <message id="IDS_POS1_2">
        <source>This procedure aligns the colour or special ink print with the white print. Choose what you print on.</source>
        <translation>This procedure aligns the colour or special ink print with the white print. Choose what you print on.</translation>
    </message>
    <message id="IDS_POS2_2_A">
        <source>Put a dark T-shirt on the platen.</source>
        <translation>Put a dark T-shirt on the platen.</translation>
    </message>
    <message id="IDS_POS2_2_B">
        <source>Put a sheet of black paper on the platen.</source>
        <translation>Put a sheet of black paper on the platen.</translation>
    </message>
    <message id="IDS_POS2_6">
        <source>The pattern is printed.</source>
        <translation>The pattern is printed.</translation>
    </message>
    <message id="IDS_POS2_6_COLOR">
        <source>The colour print is laid over the white print.</source>
        <translation>The colour print is laid over the white print.</translation>
    </message>
    <message id="IDS_POS2_6_SPECIAL">
        <source>The special ink print is laid over the white print.</source>
        <translation>The special ink print is laid over the white print.</translation>
    </message>
    <message id="IDS_POS2_RESET">
        <source>Reset the adjustment value before printing</source>
        <translation>Reset the adjustment value before printing</translation>
    </message>
    <message id="IDS_POS3_2_COLOR">
        <source>Find where the colour lines meet the white lines, across and along.</source>
        <translation>Find where the colour lines meet the white lines, across and along.</translation>
    </message>
    <message id="IDS_POS3_2_SPECIAL">
        <source>Find where the special ink lines meet the white lines, across and along.</source>
        <translation>Find where the special ink lines meet the white lines, across and along.</translation>
    </message>
    <message id="IDS_POS4_1">
        <source>Enter the adjustment values</source>
        <translation>Enter the adjustment values</translation>
    </message>
    <message id="IDS_POS4_2">
        <source>Choose the horizontal and the vertical value you read.</source>
        <translation>Choose the horizontal and the vertical value you read.</translation>
    </message>
    <message id="IDS_POS4_TATE">
        <source>Vertical:</source>
        <translation>Vertical:</translation>
    </message>
    <message id="IDS_POS4_YOKO">
        <source>Horizontal:</source>
        <translation>Horizontal:</translation>
    </message>
    <message id="IDS_POS5_2_A">
        <source>Print on a T-shirt again and check the position.</source>
        <translation>Print on a T-shirt again and check the position.</translation>
    </message>
    <message id="IDS_POS5_2_B">
        <source>Print on black paper again and check the position.</source>
        <translation>Print on black paper again and check the position.</translation>
    </message>
    <message id="IDS_POS6_1">
        <source>Is the result good?</source>
        <translation>Is the result good?</translation>
    </message>
    <message id="IDS_POS6_2">
        <source>Choose Yes if the prints lie on each other, No to adjust again.</source>
        <translation>Choose Yes if the prints lie on each other, No to adjust again.</translation>
    </message>
    <message id="IDS_POS_ALLDONE">
        <source>The print position adjustment is complete. Click Next to return to the main page.</source>
        <translation>The print position adjustment is complete. Click Next to return to the main page.</translation>
    </message>
    <message id="IDS_POS_EXAM1_1">
        <source>Choose 0 when the lines of the middle block meet.</source>
        <translation>Choose 0 when the lines of the middle block meet.</translation>
    </message>
    <message id="IDS_POS_EXAM2_1">
        <source>The print lies exactly on the white print.</source>
        <translation>The print lies exactly on the white print.</translation>
    </message>
    <message id="IDS_POS_EXAM2_2">
        <source>A white edge shows beside the print.</source>
        <translation>A white edge shows beside the print.</translation>
    </message>
    <message id="IDS_RADIO_PAPER">
        <source>Paper</source>
        <translation>Paper</translation>
    </message>
    <message id="IDS_RADIO_TSHIRT">
        <source>T-shirt</source>
        <translation>T-shirt</translation>
    </message>
    <message id="IDS_SAME0_1">
        <source>Head alignment</source>
        <translation>Head alignment</translation>
    </message>
    <message id="IDS_SAME0_2">
        <source>This procedure aligns the heads of one head group with each other. Load a sheet of paper on the platen.</source>
        <translation>This procedure aligns the heads of one head group with each other. Load a sheet of paper on the platen.</translation>
    </message>
    <message id="IDS_SAME0_3">
        <source>The paper is loaded on the platen.</source>
        <translation>The paper is loaded on the platen.</translation>
    </message>
    <message id="IDS_SAME1_1">
        <source>Choose the heads</source>
        <translation>Choose the heads</translation>
    </message>
    <message id="IDS_SAME2_6">
        <source>The pattern shows the heads of the group side by side.</source>
        <translation>The pattern shows the heads of the group side by side.</translation>
    </message>
    <message id="IDS_SAME3_2_COLOR">
        <source>Find the colour block where the lines of both heads meet.</source>
        <translation>Find the colour block where the lines of both heads meet.</translation>
    </message>
    <message id="IDS_SAME3_2_SPECIAL">
        <source>Find the special ink block where the lines of both heads meet.</source>
        <translation>Find the special ink block where the lines of both heads meet.</translation>
    </message>
    <message id="IDS_SAME3_2_WHITE">
        <source>Find the white block where the lines of both heads meet.</source>
        <translation>Find the white block where the lines of both heads meet.</translation>
    </message>
    <message id="IDS_SAME4_YOKO">
        <source>Horizontal:</source>
        <translation>Horizontal:</translation>
    </message>
    <message id="IDS_SAME_ALLDONE">
        <source>The head alignment is complete. Click Next to return to the main page.</source>
        <translation>The head alignment is complete. Click Next to return to the main page.</translation>
    </message>
    <message id="IDS_SAME_EXAM1_1">
        <source>Choose 0 when the lines of the middle block meet.</source>
        <translation>Choose 0 when the lines of the middle block meet.</translation>
    </message>
    <message id="IDS_SAME_EXAM2_1">
        <source>A block to the left means a positive value, to the right a negative one.</source>
        <translation>A block to the left means a positive value, to the right a negative one.</translation>
    </message>
    <message id="IDS_SAME_EXAM2_2">
        <source>The lines of the two heads are side by side instead of in one line.</source>
        <translation>The lines of the two heads are side by side instead of in one line.</translation>
    </message>
    <message id="IDS_STATIC_1200DPI">
        <source>Resolution: 1200 dpi</source>
        <translation>Resolution: 1200 dpi</translation>
    </message>

    <!-- Shared by the procedure pages -->
    <message id="IDS_STEP1">
        <source>Step 1</source>
        <translation>Step 1</translation>
    </message>
    <message id="IDS_STEP10">
        <source>Step 10</source>
        <translation>Step 10</translation>
    </message>
    <message id="IDS_STEP2">
        <source>Step 2</source>
        <translation>Step 2</translation>
    </message>
    <message id="IDS_STEP3">
        <source>Step 3</source>
        <translation>Step 3</translation>
    </message>
    <message id="IDS_STEP4">
        <source>Step 4</source>
        <translation>Step 4</translation>
    </message>
    <message id="IDS_STEP5">
        <source>Step 5</source>
        <translation>Step 5</translation>
    </message>
    <message id="IDS_STEP6">
        <source>Step 6</source>
        <translation>Step 6</translation>
    </message>
    <message id="IDS_STEP7">
        <source>Step 7</source>
        <translation>Step 7</translation>
    </message>
    <message id="IDS_STEP8">
        <source>Step 8</source>
        <translation>Step 8</translation>
    </message>
    <message id="IDS_STEP9">
        <source>Step 9</source>
        <translation>Step 9</translation>
    </message>
    <message id="IDS_YES">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <!-- Schedules, clock, IP address, log and head serial numbers -->
    <message id="IDS_HUMID1_1">
        <source>Humidifier schedule</source>
        <translation>Humidifier schedule</translation>
    </message>
    <message id="IDS_HUMID1_2">
        <source>The humidifier can run on a weekly schedule, or without one.</source>
        <translation>The humidifier can run on a weekly schedule, or without one.</translation>
    </message>
    <message id="IDS_RADIO_HUMID1_ENABLE">
        <source>Run the humidifier on a weekly schedule</source>
        <translation>Run the humidifier on a weekly schedule</translation>
    </message>
    <message id="IDS_RADIO_HUMID1_DISABLE">
        <source>No schedule</source>
        <translation>No schedule</translation>
    </message>
    <message id="IDS_HUMID2_1">
        <source>Weekly humidifier times</source>
        <translation>Weekly humidifier times</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_2">
        <source>Time on this computer:</source>
        <translation>Time on this computer:</translation>
    </message>
    <message id="IDS_HUMID2_3">
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message id="IDS_HUMID2_4">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="IDS_HUMID2_5">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="IDS_HUMID2_6">
        <source>Tick the days on which the humidifier runs and enter its start and stop times (HH:MM).</source>
        <translation>Tick the days on which the humidifier runs and enter its start and stop times (HH:MM).</translation>
    </message>
    <message id="IDS_HUMID2_7">
        <source>The printer clock is set to this computer's time when you click Next.</source>
        <translation>The printer clock is set to this computer's time when you click Next.</translation>
    </message>
    <message id="IDS_CHECK_HUMID2_7">
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message id="IDS_CHECK_HUMID2_1">
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message id="IDS_CHECK_HUMID2_2">
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message id="IDS_CHECK_HUMID2_3">
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message id="IDS_CHECK_HUMID2_4">
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message id="IDS_CHECK_HUMID2_5">
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message id="IDS_CHECK_HUMID2_6">
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message id="IDS_HUMID3_1">
        <source>Humidifier extension level</source>
        <translation>Humidifier extension level</translation>
    </message>
    <message id="IDS_HUMID3_2">
        <source>Choose how long the humidifier runs on after printing.</source>
        <translation>Choose how long the humidifier runs on after printing.</translation>
    </message>
    <message id="IDS_RADIO_HUMID3_1">
        <source>Level 1</source>
        <translation>Level 1</translation>
    </message>
    <message id="IDS_RADIO_HUMID3_2">
        <source>Level 2</source>
        <translation>Level 2</translation>
    </message>
    <message id="IDS_RADIO_HUMID3_3">
        <source>Level 3</source>
        <translation>Level 3</translation>
    </message>
    <message id="IDS_HUMID_TO_MAIN">
        <source>The humidifier settings were saved in the printer. Click Next to return to the main menu.</source>
        <translation>The humidifier settings were saved in the printer. Click Next to return to the main menu.</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE1_1">
        <source>Circulation schedule</source>
        <translation>Circulation schedule</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE1_2">
        <source>White ink can circulate at set times each day, or without a schedule.</source>
        <translation>White ink can circulate at set times each day, or without a schedule.</translation>
    </message>
    <message id="IDS_RADIO_CIRCULATION_SCHEDULE1_ENABLE">
        <source>Circulate at set times</source>
        <translation>Circulate at set times</translation>
    </message>
    <message id="IDS_RADIO_CIRCULATION_SCHEDULE1_DISABLE">
        <source>No schedule</source>
        <translation>No schedule</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_1">
        <source>Daily circulation times</source>
        <translation>Daily circulation times</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_3">
        <source>Start times (tick the long circulation)</source>
        <translation>Start times (tick the long circulation)</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_4">
        <source>Enter six to eight start times (HH:MM), one to six hours apart, and mark one as the long circulation.</source>
        <translation>Enter six to eight start times (HH:MM), one to six hours apart, and mark one as the long circulation.</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_5">
        <source>The printer clock is set to this computer's time when you click Next.</source>
        <translation>The printer clock is set to this computer's time when you click Next.</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE1_MESSAGEBOX">
        <source>The circulation schedule was removed from the printer. Click Next to return to the main menu.</source>
        <translation>The circulation schedule was removed from the printer. Click Next to return to the main menu.</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX2">
        <source>The circulation schedule was saved in the printer. Click Next to return to the main menu.</source>
        <translation>The circulation schedule was saved in the printer. Click Next to return to the main menu.</translation>
    </message>
    <message id="IDS_LOCAL_TIME_SETTING1_1">
        <source>Printer clock</source>
        <translation>Printer clock</translation>
    </message>
    <message id="IDS_LOCAL_TIME_SETTING1_3">
        <source>Click Next to set the printer clock to this computer's time.</source>
        <translation>Click Next to set the printer clock to this computer's time.</translation>
    </message>
    <message id="IDS_LOCAL_TIME_SETTING1_4">
        <source>Check that this computer's clock is right first.</source>
        <translation>Check that this computer's clock is right first.</translation>
    </message>
    <message id="IDS_LOCAL_TIME_SETTING1_MESSAGEBOX">
        <source>The printer clock was set. Click Next to return to the main menu.</source>
        <translation>The printer clock was set. Click Next to return to the main menu.</translation>
    </message>
    <message id="IDS_IP3_1">
        <source>How does the printer get its IP address?</source>
        <translation>How does the printer get its IP address?</translation>
    </message>
    <message id="IDS_IP3_RADIO1">
        <source>Set the address by hand</source>
        <translation>Set the address by hand</translation>
    </message>
    <message id="IDS_IP3_RADIO2">
        <source>Get an address automatically</source>
        <translation>Get an address automatically</translation>
    </message>
    <message id="IDS_IP1_1">
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message id="IDS_IP1_3">
        <source>IP address:</source>
        <translation>IP address:</translation>
    </message>
    <message id="IDS_IP1_4">
        <source>Subnet mask:</source>
        <translation>Subnet mask:</translation>
    </message>
    <message id="IDS_IP1_5">
        <source>Default gateway:</source>
        <translation>Default gateway:</translation>
    </message>
    <message id="IDS_IP4_1">
        <source>Host name</source>
        <translation>Host name</translation>
    </message>
    <message id="IDS_IP4_2">
        <source>Enter the printer's host name.</source>
        <translation>Enter the printer's host name.</translation>
    </message>
    <message id="IDS_IP4_3">
        <source>Host name:</source>
        <translation>Host name:</translation>
    </message>
    <message id="IDS_IP4_4">
        <source>Letters, digits, "." and "-" only.</source>
        <translation>Letters, digits, "." and "-" only.</translation>
    </message>
    <message id="IDS_IP_TO_MAIN">
        <source>The network settings were saved in the printer. They take effect when the printer is restarted. Click Next to return to the main menu.</source>
        <translation>The network settings were saved in the printer. They take effect when the printer is restarted. Click Next to return to the main menu.</translation>
    </message>
    <message id="IDS_LOG1_1">
        <source>Save the printer log</source>
        <translation>Save the printer log</translation>
    </message>
    <message id="IDS_LOG1_2">
        <source>Choose the folder for the log file, then click Next.</source>
        <translation>Choose the folder for the log file, then click Next.</translation>
    </message>
    <message id="IDS_BROWSE">
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message id="IDS_LOG1_FAILED">
        <source>The log file cannot be created in this folder.</source>
        <translation>The log file cannot be created in this folder.</translation>
    </message>
    <message id="IDS_LOG2_1">
        <source>Saving the printer log</source>
        <translation>Saving the printer log</translation>
    </message>
    <message id="IDS_LOG2_2">
        <source>Reading the log from the printer. This can take a few minutes.</source>
        <translation>Reading the log from the printer. This can take a few minutes.</translation>
    </message>
    <message id="IDS_LOG2_3">
        <source>The printer log was saved.</source>
        <translation>The printer log was saved.</translation>
    </message>
    <message id="IDS_LOG2_FAILED">
        <source>The printer log could not be read.</source>
        <translation>The printer log could not be read.</translation>
    </message>
    <message id="IDS_VRATING1_1">
        <source>Head serial numbers and V-ratings</source>
        <translation>Head serial numbers and V-ratings</translation>
    </message>
    <message id="IDS_VRATING1_2">
        <source>Choose the head whose serial number and V-rating you want to enter.</source>
        <translation>Choose the head whose serial number and V-rating you want to enter.</translation>
    </message>
    <message id="IDS_VRATING2_1">
        <source>Serial number and V-rating</source>
        <translation>Serial number and V-rating</translation>
    </message>
    <message id="IDS_VRATING2_2">
        <source>Enter the serial number and the V-rating printed on the head's label.</source>
        <translation>Enter the serial number and the V-rating printed on the head's label.</translation>
    </message>
    <message id="IDS_VRATING2_6">
        <source>Head:</source>
        <translation>Head:</translation>
    </message>
    <message id="IDS_VRATING2_5">
        <source>Serial number:</source>
        <translation>Serial number:</translation>
    </message>
    <message id="IDS_VRATING2_3">
        <source>V-rating:</source>
        <translation>V-rating:</translation>
    </message>
    <message id="IDS_VRATING_TO_MAIN">
        <source>Every head's serial number and V-rating was saved. Click Next to return to the main menu.</source>
        <translation>Every head's serial number and V-rating was saved. Click Next to return to the main menu.</translation>
    </message>
</context>
</TS>
