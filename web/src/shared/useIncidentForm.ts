import { useState } from 'preact/hooks';
import { INCIDENT_CATEGORIES } from '../store/records';

/** What is chosen and typed into the incident form; kept across page switches. */
export interface IncidentForm {
  readonly category: string;
  readonly setCategory: (category: string) => void;
  readonly description: string;
  readonly setDescription: (text: string) => void;
  readonly action: string;
  readonly setAction: (text: string) => void;
}

export function useIncidentForm(): IncidentForm {
  const [category, setCategory] = useState<string>(INCIDENT_CATEGORIES[0]);
  const [description, setDescription] = useState('');
  const [action, setAction] = useState('');
  return { category, setCategory, description, setDescription, action, setAction };
}
